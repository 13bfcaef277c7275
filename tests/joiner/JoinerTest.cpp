/*
 * Joins small room maps into whole levels and checks the result in the built scene. The rooms lie
 * in a scratch folder; Join() adds a campaign file there and lets Campaign write the levels into
 * the overlay folder, from which BuildLevel() then loads one. Rays and overlaps test the joined
 * ground, while node names such as cave.2 lead to the second use of a room. Faults are expected as
 * ContentError, with the file and line they come from.
 */
#include "engine/physics/Collider.h"
#include "joiner/Campaign.h"
#include "support/MapTest.h"

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::EndsWith;
using testing::ThrowsMessage;

namespace {

// In the maps 100 pixels make one unit and y points down, so this room is 5 wide with its floor at
// -4.5.
constexpr const char* START = R"(<properties><property name="route" value="run 5"/></properties>
<objectgroup name="Ground"><object name="Floor" y="450"><polyline points="0,0 500,0"/></object></objectgroup>)";

// This room is 10 wide and steps up by 2 after 4 units, so the next room begins 2 higher. Its
// Lever refers to the Gate by id and has a colour that also starts with a #.
constexpr const char* CAVE = R"(<properties><property name="route">
  use Lever
  run 10
</property></properties>
<objectgroup name="Ground">
 <object name="Floor"><polyline points="0,0 400,0 400,-200 1000,-200"/></object>
 <object name="Ceiling" y="-600"><polyline points="0,0 1000,0"/></object>
 <object x="100" y="-300" width="100" height="50"/>
</objectgroup>
<objectgroup name="Things">
 <object id="1" name="Gate" type="test/gadget" x="600" y="-200"><polyline points="0,0 0,-100"/></object>
 <object name="Lever" type="test/gadget"><properties>
  <property name="Gadget.targets" value="[#1]"/><property name="Gadget.tint" value="#000001"/>
 </properties></object>
 <object name="Bonus" x="100"/>
</objectgroup>)";

constexpr const char* ARENA = R"(<properties>
 <property name="centred" value="true"/><property name="checkpoint" value="false"/><property name="Gadget.hp" value="8"/>
</properties>
<objectgroup name="Ground"><object name="Floor" y="450"><polyline points="0,0 1800,0"/></object></objectgroup>
<objectgroup name="Things"><object name="Boss" x="900" y="450"/></objectgroup>)";

class JoinerTest : public MapTest {
protected:
    JoinerTest() {
        source.Write("rooms/start.tmx", MapOf(START));
        source.Write("rooms/cave.tmx", MapOf(CAVE));
        source.Write("rooms/boss/arena.tmx", MapOf(ARENA));
    }

    /// The first row is on line 3.
    void Join(std::string_view rows) {
        // The doubled braces become single ones in the file. Exactly two lines have to come before
        // the rows, as the line numbers of the expected faults count on it.
        source.Write("levels/campaign.yaml",
                     fmt::format("templates: {{level: test/level, ground: test/empty, terrain: level/terrain, "
                                 "checkpoint: test/empty}}\nlevels: {{Test: {{\n{}}}}}",
                                 rows));
        Campaign(source.Path()).WriteTo(overlay.Path() / "levels");
    }

    Node& JoinAndBuild(std::string_view row) {
        Join(fmt::format("1: {}", row));
        return BuildLevel("Test/Level 1");
    }

    ScratchFolder source;
};

TEST_F(JoinerTest, RoomsMakeOneClosedLevel) {
    const Node& content = JoinAndBuild("[start, cave, cave, start]");
    const Collider* ground = content.Find("Ground")->Child(0).Get<Collider>();
    // The rooms begin at 0, 5, 15 and 25. Each cave lifts the floor by 2, so it goes from -4.5 to
    // -2.5 and then -0.5. The last two rays hit the walls that close the level at 0 and 30.
    const std::tuple<Vec2, Vec2, Vec2> surfaces[] = {{{2, 0}, DOWN, {2, -4.5f}},
                                                     {{12, 0}, DOWN, {12, -2.5f}},
                                                     {{28, 0}, DOWN, {28, -0.5f}},
                                                     {{2, 12}, LEFT, {0, 12}},
                                                     {{28, 12}, RIGHT, {30, 12}}};
    for (const auto& [from, direction, surface] : surfaces) {
        const RayHit hit = Physics::Raycast(from, direction, 50);
        EXPECT_EQ(hit.collider, ground);
        EXPECT_THAT(hit.point, IsAt(surface.x, surface.y));
    }
    EXPECT_EQ(Physics::OverlapPoint({15, -14}), ground);
    EXPECT_FALSE(Physics::Raycast({2, 0}, UP, 50));
    EXPECT_THAT(Physics::Raycast({20, 0}, UP, 50).point, IsAt(20, 3.5f));
    EXPECT_THAT(Physics::Raycast({16.5f, 2}, DOWN, 50).point, IsAt(16.5f, 0.5f));

    const Node& checkpoints = *content.Find("Checkpoints");
    ASSERT_EQ(checkpoints.ChildCount(), 2);
    EXPECT_THAT(checkpoints.Child(0).Position(), IsAt(15, -2.5f));
    // A room is listed with the place of its own origin. The second start has its floor 4.5 below
    // that, so it sits at 4 to meet a floor at -0.5.
    EXPECT_EQ(FindProperty(TiledMap::OfLevel("Test/Level 1").properties, "route")->text,
              "room start 0 0\nrun 5\nroom cave 5 -4.5\nuse Lever\nrun 10\nroom cave.2 15 -2.5\nuse Lever\nrun 10\n"
              "room start.2 25 4\nrun 5\n");
}

TEST_F(JoinerTest, ObjectsMoveWithTheirRoomAndStayWiredWithinIt) {
    const Node& content = JoinAndBuild("[start, cave, cave]");
    Node* gate = content.Find("cave.2/Things/Gate");
    const Gadget& lever = *content.Find("cave.2/Things/Lever")->Get<Gadget>();
    EXPECT_THAT(gate->LocalPosition(), IsAt(21, -0.5f));
    EXPECT_THAT(gate->Get<Gadget>()->targets.at(1)->Position(), IsAt(21, 0.5f));
    // Both caves have a #1, so the reference must lead to the Gate in the Lever's own room.
    EXPECT_THAT(lever.targets, ElementsAre(gate));
    // A colour has to pass through unchanged, although it is written like a reference to an id.
    EXPECT_FLOAT_EQ(lever.tint.b, 1.0f / 255);
}

TEST_F(JoinerTest, AnArenaStaysCentredAtItsOwnHeight) {
    const Node& content = JoinAndBuild("[start, cave, boss/arena]");
    EXPECT_THAT(content.Find("arena/Things/Boss")->Position(), IsAt(0, -4.5f));
    // The arena is 18 wide and spans -9 to 9, so the cave before it begins at -19. The cave rises
    // by 2 to meet the arena's floor at -4.5, hence -6.5.
    EXPECT_THAT(content.Find("cave/Things/Lever")->Position(), IsAt(-19, -6.5f));
    EXPECT_EQ(content.Find("Checkpoints")->ChildCount(), 0);
    EXPECT_EQ(content.Parent()->Get<Gadget>()->hp, 8);
}

TEST_F(JoinerTest, ARowChangesItsRooms) {
    const Node& content = JoinAndBuild(
        "{rooms: [cave: {Bonus: test/area, Gate: {hp: 9}}, cave: {Lever: ~, Bonus: {type: test/gadget, "
        "Gadget.targets: ['#1']}}], test/g*: {hp: 5}, monsters/*: ~, map: {Gadget.hp: 2}}");
    EXPECT_NE(content.Find("cave/Things/Bonus")->Get<Collider>(), nullptr);
    // The room's own 9 wins over the 5 that the row gives to the types matching test/g*.
    EXPECT_EQ(content.Find("cave/Things/Gate")->Get<Gadget>()->hp, 9);
    EXPECT_EQ(content.Find("cave.2/Things/Gate")->Get<Gadget>()->hp, 5);
    EXPECT_EQ(content.Find("cave.2/Things/Lever"), nullptr);
    EXPECT_THAT(content.Find("cave.2/Things/Bonus")->Get<Gadget>()->targets,
                ElementsAre(content.Find("cave.2/Things/Gate")));
    EXPECT_EQ(content.Parent()->Get<Gadget>()->hp, 2);
}

TEST_F(JoinerTest, OnlyWhatHasChangedIsWritten) {
    const fs::path levels = overlay.Path() / "levels/Test";
    source.Write("levels/Test/Level 9.tmx", "drawn");
    Join("1: [start], 2: [start], 3: [start]");
    // Puts the same fixed time on every file, so that a later write shows.
    for (const fs::path& level : fs::directory_iterator(levels)) fs::last_write_time(level, {});
    Join("1: [start], 2: [cave]");

    EXPECT_EQ(fs::last_write_time(levels / "Level 1.tmx"), fs::file_time_type{});
    EXPECT_NE(fs::last_write_time(levels / "Level 2.tmx"), fs::file_time_type{});
    EXPECT_FALSE(fs::exists(levels / "Level 3.tmx"));
    EXPECT_TRUE(fs::exists(levels / "Level 9.tmx"));
    // Level 9 is already there as a drawn map, so a row must not take its number.
    EXPECT_THROW(Join("9: [start]"), ContentError);
}

TEST_F(JoinerTest, FaultsNameWhereTheyWereWritten) {
    source.Write("rooms/void.tmx", MapOf(""));
    // A fault in a row is reported in the campaign file, but a removed Gate in the room's map,
    // because it is the Lever's reference there that no longer leads anywhere.
    const std::pair<const char*, const char*> cases[] = {
        {"[start,\n cellar]", R"(campaign.yaml:4: unknown room "cellar")"},
        {"[]", "campaign.yaml:3: a level needs a room"},
        {"[boss/arena, boss/arena]", "campaign.yaml:3: two rooms are centred"},
        {"[cave: {Bonsu: ~}]", R"(campaign.yaml:3: no object "Bonsu")"},
        {"[cave: {Gate: {hp: many}}]", R"(campaign.yaml:3: "many" is not a whole number)"},
        {"[cave: {Gate: ~}]", R"(cave.tmx:14: no object "#1")"},
        {"[void]", R"(void.tmx:1: a room needs a layer "Ground" with a polyline "Floor")"},
    };
    for (const auto& [row, message] : cases) {
        EXPECT_THAT([&] { JoinAndBuild(row); }, ThrowsMessage<ContentError>(EndsWith(message)));
    }
}

}  // namespace
