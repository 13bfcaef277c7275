/*
 * Sends the hero along ziplines, ropes and portals and checks where and when he arrives. The
 * fixture supplies the shared moves: jumping until he hangs, running until a portal hides him, and
 * turning a rope into a string of letters. Ropes are also cut directly, without a rider, to see
 * which segments remain. Positions are mostly given from START or FLOOR, so they hold wherever the
 * yard's floor lies.
 */
#include "HazardTest.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "gameplay/level/travel/Rope.h"
#include "gameplay/level/travel/TeleportPortal.h"

namespace {

class TravelTest : public HazardTest {
protected:
    void JumpAndGrab() {
        game.Press(PlayerInput::Jump);
        SecondsUntil([] { return Hero().IsHanging(); }, 1);
    }

    /// The hero's way in is at x = -3.
    void PlacePortals(Vec2 exit, int facing) {
        // Both portals go into one spawn because each names the other as its counterpart. Doubled
        // braces are literal ones for the formatter, and the facing becomes the x scale, so -1
        // mirrors the exit.
        Spawn(fmt::format(R"(children:
            - {{template: level/portal, name: In, position: [-3, {}], other: Out}}
            - {{template: level/portal, name: Out, position: [{}, {}], scale: [{}, 1], other: In}})",
                          FLOOR, exit.x, FLOOR + exit.y, facing));
    }
    void RunIntoPortal() {
        game.Hold(PlayerInput::Right);
        SecondsUntil(IsHeroHidden);
        game.Release(PlayerInput::Right);
    }
    // A hidden hero is one shrunk to zero height; his node need not be inactive.
    static bool IsHeroHidden() { return Hero().node->LocalScale().y == 0; }

    /// A letter for each segment that is there, and a dot for each that is gone.
    static std::string Picture(const Node& rope) {
        std::string picture;
        for (const Node& piece : rope.Children()) {
            // Other children, such as a hook or the hint, are skipped, so the string counts
            // segments alone.
            if (piece.name == "Segment") picture += piece.IsActive() ? 'x' : '.';
        }
        return picture;
    }
};

TEST_F(TravelTest, AZiplineCarriesTheHeroToItsFarEndAndDropsHimOnce) {
    Enter();
    const Node& handle = *PlacePath("level/zipline", START, 3.5f, {{0, 0}, {12, 0}}).Find("Handle");
    game.Wait(1);
    // Exact, since an empty handle must not have moved at all.
    EXPECT_EQ(handle.Position().x, START);

    JumpAndGrab();
    // The cable is 12 long and the ride runs at 3.5 * 1.7 = 5.95 a second, which gives about 2.02
    // seconds.
    EXPECT_NEAR(SecondsUntil([] { return !Hero().IsHanging(); }), 12 / (3.5f * 1.7f), 0.1f);
    EXPECT_NEAR(Hero().GetPos().x, START + 12, 0.3f);

    PutHero(START);
    // The handle has to come back before it can be grabbed again. On this second ride he reaches
    // the end and is still hanging a second later, because the drop happens once.
    SecondsUntil([&] { return handle.Position().x < START + 0.3f; });
    JumpAndGrab();
    SecondsUntil([] { return Hero().GetPos().x > START + 11.5f; });
    game.Wait(1);
    EXPECT_TRUE(Hero().IsHanging());
}

TEST_F(TravelTest, AZiplineDropsItsRiderEvenWhenTheOtherHeroIsSteered) {
    Enter(2, "yard_for_two");
    PlacePath("level/zipline", START, 3.5f, {{0, 0}, {12, 0}});
    // Taken before the switch, so the checks below stay with the hero who is riding.
    const PlayerController& rider = Hero();
    JumpAndGrab();
    PlayerManager::Instance->Switch();
    game.Wait(3);
    EXPECT_FALSE(rider.IsHanging());
    EXPECT_NEAR(rider.GetPos().x, START + 12, 0.5f);
}

TEST_F(TravelTest, ACableIsDrawnThroughAllItsPoints) {
    Enter();
    const Node& zipline = PlacePath("level/zipline", 0, 4.5f, {{0, 0}, {2, 1}, {5, 0}});
    // The points are relative to the zipline, so its height of 4.5 does not appear in them.
    EXPECT_THAT(zipline.GetInChildren<LineRenderer>()->points, testing::ElementsAre(Vec2{}, Vec2{2, 1}, Vec2{5, 0}));
}

TEST_F(TravelTest, ARopeBearsASwingingHeroWithoutStretching) {
    Enter();
    const Node& rope = Place("level/rope", START, 6);
    JumpAndGrab();
    game.Wait(1);
    // Measured from a point 1.3 above his position to the top of the rope, so a growing value
    // means a stretching rope.
    const auto reach = [&] { return Distance(Hero().GetPos() + UP * 1.3f, rope.Position()); };
    EXPECT_LT(reach(), 3.25f);

    game.Hold(PlayerInput::Right);
    EXPECT_FALSE(game.RunUntil([&] { return reach() > 3.4f; }, 2));
    EXPECT_GT(Hero().GetPos().x, START + 1);
    game.Press(PlayerInput::Jump);
    SecondsUntil([] { return Hero().IsStanding(); });
    EXPECT_GT(Hero().GetPos().x, START + 5);
}

TEST_F(TravelTest, ATetherKeepsALightRopeFromStretchingUntilItIsCut) {
    Enter();
    const Node& rope = Place("level/rope", 0, 9, "Rope: {weight: 0.01, overrideDistanceJoint: true}");
    const Node& end = rope.Child(rope.ChildCount() - 1);
    // A heavy end on very light segments is the hard case for a chain of joints, which tends to
    // stretch under such a mass ratio.
    end.Get<Body>()->mass = 100;
    EXPECT_FALSE(game.RunUntil([&] { return Distance(end.Position(), rope.Position()) > 3.2f; }, 1));

    rope.Get<Rope>()->Slice();
    game.Wait(0.8f);
    EXPECT_GT(Distance(end.Position(), rope.Position()), 4);
}

TEST_F(TravelTest, ARopeIsBuiltAndCutByHowItIsTied) {
    constexpr int WHOLE = -1;
    struct Case {
        const char* settings;
        int cutAt;
        const char* left;
    };
    Enter();
    // Each case gives the rope's settings, the segment to cut and the picture afterwards. Cutting
    // segment 5 of a rope tied at the top also removes 2 to 4, leaving 0 and 1; tied at both ends,
    // it keeps just the last. The nodes set the length: 0.9 yields two segments, and a bend of 0.7
    // plus about 0.67 yields four.
    for (const auto& [settings, cutAt, left] : {
             Case{"{}", WHOLE, ".xxxxxxxxx"},
             Case{"{topHook: Hook}", WHOLE, ".........."},
             Case{"{topHook: Hook, HangLastSegment: true}", WHOLE, ".xxxxxxxxx"},
             Case{"{}", 5, "xx........"},
             Case{"{topHook: Hook, HangLastSegment: true}", 5, ".........x"},
             Case{"{nodes: [[0, 0], [0, -0.9]], OverflowMode: Shrink}", WHOLE, ".x"},
             Case{"{nodes: [[0, 0], [0, -0.7], [0.6, -1]], OverflowMode: Extend}", WHOLE, ".xxxx"},
         }) {
        Node& node = Place("level/rope", 0, 6, fmt::format("children: [{{template: level/hook}}], Rope: {}", settings));
        Rope& rope = *node.Get<Rope>();
        game.RunFrames(3);
        EXPECT_FALSE(rope.IsPassed());
        // Segments are counted back from the last child, so the hook in front does not shift the
        // index. The 10 fits the default ropes, and the cases with their own nodes do not use it.
        cutAt == WHOLE ? rope.Slice() : rope.Slice(node.Child(node.ChildCount() - 10 + cutAt).Get<Body>());
        EXPECT_EQ(Picture(node), left) << settings << cutAt;
        EXPECT_TRUE(rope.IsPassed());
        game.RunFrames(3);
    }
}

TEST_F(TravelTest, ATapCutsARopeAndDropsItsLoad) {
    Enter();
    Spawn(R"(children:
        - {template: level/rope_cut, name: Rope, position: [0, 1.5], load: Weight}
        - {template: level/box, name: Weight, position: [0, -1.98]})");
    const Node& rope = *Find<Rope>().node;
    const Node& weight = *Find<Body>("Weight").node;
    game.Wait(1);
    EXPECT_NEAR(weight.Position().y, -1.98f, 0.15f) << "it hangs";
    ASSERT_TRUE(rope.Find("Hint")->IsActive());

    // A finger lands a little beside a thin rope.
    game.TapWorld(rope.Child(rope.ChildCount() - 4).Position() + Vec2{0.5f, 0});
    game.RunFrames(2);
    EXPECT_TRUE(rope.Get<Rope>()->IsPassed());
    EXPECT_FALSE(rope.Find("Hint")->IsActive());
    // With nine segments the tapped one is number 5, so 2 to 8 go and 0 and 1 stay.
    EXPECT_EQ(Picture(rope), "xx.......") << "all below the cut goes, and three above it";
    SecondsUntil([&] { return weight.Position().y < FLOOR + 0.6f; }, 2);
}

TEST_F(TravelTest, AHeroWaitsUnseenInAPortalFarAboveUntilItIsOnScreen) {
    Enter();
    // The slab's underside is at 10 and it is 1 thick, so its top at 11 carries the exit portal.
    Roof(5, 10);
    PlacePortals({5, 11}, -1);
    const TeleportPortal& exit = Find<TeleportPortal>("Out");
    RunIntoPortal();
    ASSERT_FALSE(exit.isVisible);
    SecondsUntil([&] { return exit.isVisible; });
    EXPECT_NEAR(SecondsUntil(std::not_fn(IsHeroHidden)), 0.2f, 0.05f);
    game.Wait(1);
    EXPECT_LT(Distance(Hero().GetPos(), {5.65f, FLOOR + 11}), 0.1f);
    EXPECT_EQ(Hero().node->LocalScale(), (Vec2{1, 1}));
}

TEST_F(TravelTest, APortalTurnsHimRoundAndIsShutForAMoment) {
    Enter();
    PlacePortals({1, 0}, 1);
    RunIntoPortal();
    game.Wait(0.45f);
    EXPECT_EQ(Hero().Facing(), -1);

    PutHero(1);
    game.Wait(0.1f);
    // Standing in the exit right after arriving must not send him back. Once he has stepped aside
    // for a quarter of a second, the same spot takes him through to the left of the first portal.
    EXPECT_FALSE(IsHeroHidden());
    PutHero(0);
    game.Wait(0.25f);
    PutHero(1);
    game.Wait(0.1f);
    EXPECT_LT(Hero().GetPos().x, -3);
}

TEST_F(TravelTest, AMirroredPortalGrowsInToo) {
    Enter();
    PlacePortals({1, 0}, 1);
    const Node& portal = Place("level/portal", 5, 0, "other: In, appear: true, scale: [-1, 1]");
    game.Wait(0.45f);
    EXPECT_EQ(portal.LocalScale(), Vec2{});
    game.Wait(0.5f);
    // The growth has to end at the mirrored scale; a portal that grew to (1, 1) would have turned
    // round.
    EXPECT_LT(Distance(portal.LocalScale(), {-1, 1}), 0.03f);
}

}  // namespace
