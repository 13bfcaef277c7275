/*
 * Builds levels from Tiled maps written into an overlay folder and checks the nodes, colliders and
 * references that result, or the error that a faulty map raises. One sample and one set of
 * expectations serve two tests: the map as written, and a copy loaded and exported by the Tiled
 * editor. A hundred map pixels make one level unit, and y points down in the map but up in the
 * level.
 */
#include <cstdlib>

#include "engine/content/tiled/TiledMap.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "support/MapTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;

namespace {

// Switch names #3 before object 3 is declared and Bell points back at Switch, so references can
// only be resolved once both exist. ExpectSample relies on these numbers; change the two together.
constexpr const char* SAMPLE = R"(
<properties>
 <property name="template" value="test/level"/>
 <property name="Gadget.hp" value="3"/>
 <property name="route">run 4
jump: high # not YAML</property>
</properties>
<objectgroup name="Ground">
 <object type="level/terrain" x="-100" y="450"><polygon points="0,0 400,0 400,100"/></object>
 <object type="level/terrain" name="Slab" x="1000" width="200" height="100"/>
</objectgroup>
<group name="Wing" offsetx="1000"><objectgroup name="Things" offsety="-100">
 <object type="test/gadget" name="Walker" x="100"><polyline points="0,0 300,-100"/>
  <properties><property name="flip" type="bool" value="true"/><property name="hp" type="int" value="7"/></properties>
 </object>
 <object id="1" type="test/area" x="100" y="100" width="400" height="200" rotation="90"/>
 <object id="2" type="test/gadget" name="Switch" visible="0"><point/><properties>
  <property name="Gadget.targets" value="[#1, Walker]"/>
  <property name="Gadget.onUse" value="Gadget.Use on #3"/>
  <property name="Gadget.tint" type="color" value="#00ff0000"/>
  <property name="Path/tag" value="Hidden"/>
 </properties></object>
 <object id="3" name="Bell"><properties><property name="Gadget.targets" type="object" value="2"/></properties></object>
</objectgroup></group>)";

class TiledTest : public MapTest {
protected:
    TiledTest() { overlay.Write("levels/Test/Level 1.tmx", MapOf(SAMPLE)); }

    void ExpectSample(std::string_view level) {
        const Node& content = BuildLevel(level);
        EXPECT_EQ(content.Parent()->Get<Gadget>()->hp, 3);
        // The line break must survive, and read as YAML the hash would start a comment and cut the
        // text short.
        EXPECT_EQ(FindProperty(TiledMap::OfLevel(level).properties, "route")->text, "run 4\njump: high # not YAML");
        // The polygon's top edge at y 450 becomes a height of -4.5.
        EXPECT_THAT(Physics::Raycast({2, 0}, DOWN, 9).point, IsAt(2, -4.5f));
        EXPECT_THAT(Physics::Raycast({11.9f, -9}, UP, 9, LayerMask::Of({"Ground"})).point, IsAt(11.9f, -1));

        const Node& things = *content.Find("Wing/Things");
        Node* walker = things.Find("Walker");
        // Layer offsets go into the objects and not into the layer's node: the walker stands at
        // (1000 + 100) / 100 = 11, and the offset of -100 lifts it by 1.
        EXPECT_THAT(things.Position(), IsAt(0, 0));
        EXPECT_THAT(walker->Position(), IsAt(11, 1));
        EXPECT_EQ(walker->LocalScale(), (Vec2{-1, 1}));
        EXPECT_EQ(walker->Get<Gadget>()->hp, 7);
        EXPECT_TRUE(walker->Find("Path")->IsLive());
        // The flip leaves the polyline unmirrored: its second point is 11 + 3, 1 + 1.
        EXPECT_THAT(walker->Get<Gadget>()->targets.at(1)->Position(), IsAt(14, 2));

        Node* area = things.Find("area");
        // Tiled turns a rectangle clockwise about its top left corner, here (11, 0). The centre, 2
        // right and 1 down of it, moves to 1 left and 2 down, which gives (10, -2).
        EXPECT_THAT(area->Position(), IsAt(10, -2));
        EXPECT_EQ(area->Rotation(), -90);
        EXPECT_EQ(area->Get<BoxCollider>()->Size(), (Vec2{4, 2}));

        const Gadget& hidden = *things.Find("Switch")->Get<Gadget>();
        const Gadget& bell = *things.Find("Bell")->Get<Gadget>();
        hidden.onUse.Invoke();
        EXPECT_EQ(bell.uses, 1);
        EXPECT_FALSE(hidden.node->IsActive());
        // Tiled writes alpha first, so 00 is the alpha and ff the red.
        EXPECT_EQ(hidden.tint, (Color{1, 0, 0, 0}));
        EXPECT_EQ(hidden.node->Find("Path")->tag, "Hidden");
        EXPECT_THAT(hidden.targets, ElementsAre(area, walker));
        EXPECT_THAT(bell.targets, ElementsAre(hidden.node));
    }
};

TEST_F(TiledTest, AMapBecomesALevel) {
    ExpectSample("Test/Level 1");
}

TEST_F(TiledTest, AMapSurvivesBeingSavedByTheEditor) {
    // HOME keeps the editor's settings inside the overlay, and the offscreen platform lets it run
    // without a display. The file names contain a space and need their quotes.
    const std::string command = fmt::format(
        "cd '{}/levels/Test' && QT_QPA_PLATFORM=offscreen HOME=$PWD XDG_RUNTIME_DIR=$PWD/../.. "
        "tiled --export-map tmx 'Level 1.tmx' 'Level 2.tmx'",
        overlay.Path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    ExpectSample("Test/Level 2");
}

TEST_F(TiledTest, FaultsNameTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<object type="test/nothing"/>)", R"(missing file "templates/test/nothing.yaml")"},
        {R"(<object x="1o"/>)", R"("1o" is not a number)"},
        {R"(<object x=1/>)", "Error parsing element attribute"},
        {R"(<object id="4"/><object id="4"/>)", "the id 4 is given twice"},
        {R"(<object><ellipse/></object>)", "a level has no use for <ellipse> here"},
        {R"(<object name="Saw"><polyline points="0,0"/></object>)", R"(the polyline of "Saw" needs at least 2 points)"},
        {R"(<object type="test/gadget" width="1" height="1"/>)", R"(the type "test/gadget" takes no size)"},
        {R"(<object><properties><property name="hp" value="1"/></properties></object>)", R"(unknown property "hp")"},
        {R"(<object><properties><property name="Gadget.targets" value="#9"/></properties></object>)",
         R"(no node "#9")"},
    };
    for (const auto& [object, message] : cases) {
        overlay.Write("levels/Bad.tmx", MapOf(fmt::format(R"(<properties><property name="template" value="test/level"/>
            </properties><objectgroup>
            {}</objectgroup>)",
                                                          object)));
        EXPECT_THAT([&] { BuildLevel("Bad"); },
                    ThrowsMessage<ContentError>(EndsWith(fmt::format("Bad.tmx:4: {}", message))));
    }

    overlay.Write("levels/Bad.tmx", MapOf(R"(<objectgroup><object/><object id="10"/></objectgroup>)"));
    EXPECT_THAT([&] { BuildLevel("Bad"); }, ThrowsMessage<ContentError>(EndsWith("needs a nextobjectid above 10")));
}

}  // namespace
