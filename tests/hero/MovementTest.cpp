/*
 * Checks how the hero runs, jumps, lands, hangs and is carried, and how the camera follows him.
 * Plain moves are rows of MOVES, which Perform() plays frame by frame after Restart() has given
 * each row a fresh level; the other tests spawn their own ground, ring or carrier. Heights are
 * measured at the feet, which are at FLOOR when he stands in the yard. Props are spawned before
 * the keys go down, mostly with a pause for him to settle.
 */
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/lines/TrailRenderer.h"
#include "engine/physics/Body.h"
#include "engine/ui/input/Input.h"
#include "framework/flow/GameController.h"
#include "hero/HeroTest.h"

namespace {

using enum PlayerInput;

/// A key that goes down at one frame and comes up at another.
struct Stroke {
    PlayerInput input;
    int down;
    // Beyond the last frame of every row in MOVES, so the key stays down until Perform() lets go
    // of it.
    int up = 1000;
};

/// Strokes played for some frames, with a prop in the yard, and how that leaves the hero.
struct Move {
    const char* name;
    std::vector<Stroke> strokes;
    int frames;
    /// From the start, and how high it was at the most.
    float distance;
    float height;
    const char* clip;
    const char* prop = nullptr;
};

/// 1 high, under the hero, who has run off it by frame 16.
constexpr const char* PEDESTAL = "{layer: Ground, tag: Ground, position: [-6, -4], BoxCollider: {size: [2, 1]}}";
// Its left face is at -4.5, which is 1.5 from the hero's start. He stops after 1.2, as his middle
// stays 0.3 away from it.
constexpr const char* WALL = "{layer: Ground, tag: Ground, position: [-4, -2], BoxCollider: {size: [1, 8]}}";
constexpr const char* TARGET = "{layer: Goblin, position: [-5, -1.5], CircleCollider: {radius: 0.4, isTrigger: true}}";

// Running covers 5 units in 61 frames. The slow double tap shows the sum: 3 frames give 0.25, the
// pause nothing, and the 61 frames from 12 to 73 another 5, which makes 5.25. After the quick one
// the same 61 frames bring 6.35. The pedestal's own 1 counts towards the height, so a jump begun 3
// frames past the edge still reaches 3.35, while a press at 26 leaves it at 1.
const Move MOVES[] = {
    {"runs", {{Right, 0}}, 61, 5, 0, "run"},
    {"stops at once", {{Right, 0, 30}}, 60, 2.5f, 0, "idle1"},
    {"left wins over right", {{Right, 0}, {Left, 0}}, 61, -5, 0, "run"},
    {"sprints after a double tap", {{Right, 0, 3}, {Right, 6}}, 67, 6.6f, 0, "run2"},
    {"only runs after a slow one", {{Right, 0, 3}, {Right, 12}}, 73, 5.25f, 0, "run"},
    {"jumps", {{Jump, 0}}, 40, 0, 2.46f, "falldown"},
    {"is in the air for 0.92 s", {{Jump, 0}}, 57, 0, 2.46f, "falldown2"},
    {"cannot jump again in the air", {{Jump, 0, 1}, {Jump, 35}}, 90, 0, 2.46f, "idle1"},
    {"loses the sprint in a jump", {{Right, 0, 3}, {Right, 6}, {Jump, 13}}, 73, 5.9f, 2.46f, "run"},
    {"jumps just after an edge", {{Right, 0}, {Jump, 19}}, 50, 4.1f, 3.35f, "falldown", PEDESTAL},
    {"does not jump later", {{Right, 0}, {Jump, 26}}, 50, 4.1f, 1, "run", PEDESTAL},
    {"leans on a wall", {{Right, 0}}, 40, 1.2f, 0, "push_wall", WALL},
    {"does not cling to a wall", {{Right, 0}, {Jump, 0}}, 60, 1.2f, 2.46f, "push_wall", WALL},
    {"hovers while it hits",
     {{Jump, 0}, {Attack, 20, 21}, {Attack, 36, 37}, {Attack, 52}},
     75,
     0,
     2.46f,
     "jump",
     TARGET},
    {"falls through a swing that misses", {{Jump, 0}, {Attack, 20, 21}, {Attack, 36}}, 80, 0, 2.46f, "idle1"},
};

class MovementTest : public HeroTest {
protected:
    /// Returns the greatest height above the floor.
    float Perform(const std::vector<Stroke>& strokes, int frames) {
        float height = 0;
        for (int frame = 0; frame < frames; ++frame) {
            for (const Stroke& stroke : strokes) {
                if (stroke.down == frame) game.Hold(stroke.input);
                if (stroke.up == frame) game.Release(stroke.input);
            }
            game.RunFrames(1);
            height = std::max(height, Hero().GetPos().y - FLOOR);
        }
        // No frame follows, so the caller still sees the clip that was playing with the keys down.
        for (const Stroke& stroke : strokes) game.Release(stroke.input);
        return height;
    }

    // Clears away what the last row spawned: the rows with a wall would fail if the pedestal were
    // still there.
    void Restart() {
        GameController::Instance->SetUp(2, GameMode::Block);
        game.RunFrames(1);
    }

    // The jump takes his feet up to 2.46 above the floor, past the 1.7 at which he hangs, 1.3
    // below the ring. The check is an EXPECT because an ASSERT cannot be used in a function that
    // returns a value.
    Body& HangFromRing() {
        Node& ring = Spawn(
            "{layer: Grab, tag: Grab, position: [-6, -1.5], Body: {type: Kinematic},"
            " CircleCollider: {radius: 0.2, isTrigger: true}}");
        game.Press(Jump);
        game.Wait(1);
        EXPECT_TRUE(Hero().IsHanging());
        return *ring.Get<Body>();
    }
};

TEST_F(MovementTest, FollowsTheControls) {
    Enter();
    for (const Move& move : MOVES) {
        SCOPED_TRACE(move.name);
        Restart();
        if (move.prop) Spawn(move.prop);
        // Lifts him onto the pedestal, which he would otherwise be inside. Comparing addresses
        // works because the rows hold the very pointer PEDESTAL.
        if (move.prop == PEDESTAL) Hero().node->Translate(UP);
        game.Wait(0.5f);

        const float height = Perform(move.strokes, move.frames);
        EXPECT_NEAR(Hero().GetPos().x - START, move.distance, 0.12f);
        EXPECT_NEAR(height, move.height, 0.1f);
        EXPECT_EQ(Clip(), move.clip);
    }
}

TEST_F(MovementTest, RestsHalfASecondBetweenJumps) {
    Enter();
    // A ceiling 1.5 above the floor cuts the first jump short, so that he stands again after 20
    // frames.
    Spawn("{layer: Ground, position: [-6, -2.5], BoxCollider: {size: [4, 1]}}");
    Perform({{Jump, 0}}, 20);
    ASSERT_TRUE(Hero().IsStanding());
    // This press comes 21 frames after the first, which is too early, and the next one 33 frames
    // after it, past half a second. Both wait for frame 1 so that the key is up for a frame after
    // the last release.
    EXPECT_LT(Perform({{Jump, 1}}, 12), 0.05f);
    EXPECT_GT(Perform({{Jump, 1}}, 12), 0.2f);
}

TEST_F(MovementTest, APlankHoldsAJumpThatEndsAboveItsTopAndOtherwiseShowsNoLanding) {
    struct Case {
        const char* name;
        /// Where the feet are at the top of the jump, from the top of the plank.
        float peakOverTop;
        bool holds;
    };
    constexpr float PEAK = FLOOR + 2.46f;
    constexpr float PLANK_HALF_HEIGHT = 0.2f;
    Enter();
    for (const Case& c : {Case{"just above", 0.15f, true}, Case{"at", 0, true}, Case{"just below", -0.15f, false}}) {
        SCOPED_TRACE(c.name);
        Restart();
        // The peak is at -2.04. For "just above" the top is then at -2.19 and the plank's middle
        // at -2.39; for "just below" the top is at -1.89, out of reach.
        const float top = PEAK - c.peakOverTop;
        Node& plank = Spawn(fmt::format("{{template: level/ledge, position: [{}, {}], size: [2.6, 0.4]}}", START,
                                        top - PLANK_HALF_HEIGHT));
        game.Wait(0.5f);

        int landingsAboveTheFloor = 0;
        game.Press(Jump);
        for (int frame = 0; frame < 120; ++frame) {
            const bool wasStanding = Hero().IsStanding();
            game.RunFrames(1);
            // Counts each change from air to standing well above the floor, so even one frame of
            // false landing on the way past the plank shows up.
            if (!wasStanding && Hero().IsStanding() && Hero().GetPos().y > FLOOR + 0.5f) ++landingsAboveTheFloor;
        }
        EXPECT_TRUE(Hero().IsStanding());
        EXPECT_NEAR(Hero().GetPos().y, c.holds ? top : FLOOR, 0.05f);
        EXPECT_EQ(landingsAboveTheFloor, c.holds ? 1 : 0);
        plank.Destroy();
    }
}

TEST_F(MovementTest, AJumpAtALipWithTheDirectionHeldNeverHangsAtItsCorner) {
    constexpr float PEAK = 2.46f;
    constexpr float MET_RISING = -4.5f;
    Enter();
    // Wherever the corner meets him, from under his feet to over his head, he ends on the lip or at its foot. The first
    // face is met on the way up: a lip that his feet rise above carries him on, though he meets its face first.
    for (const float face : {MET_RISING, -3.4f, -2.6f, -1.8f}) {
        for (float height = 0.6f; height < 3; height += 0.02f) {
            SCOPED_TRACE(fmt::format("a lip {:.2f} high at {}", height, face));
            Restart();
            Spawn(fmt::format(
                "{{template: level/terrain, position: [{}, {}], points: [[0, 0], [0, {h}], [16, {h}], [16, 0]]}}", face,
                FLOOR, fmt::arg("h", height)));
            game.Wait(0.5f);
            game.Hold(Right);
            game.Press(Jump);
            game.Wait(1.5f);
            game.Release(Right);
            EXPECT_TRUE(Hero().IsStanding());
            // Only here is the end certain. The other faces are met later in the jump, and lips
            // above the peak are out of reach, so there both the top and the foot will do.
            if (face == MET_RISING && height < PEAK) {
                EXPECT_NEAR(Hero().GetPos().y, FLOOR + height, 0.05f);
            }
        }
    }
}

TEST_F(MovementTest, OneFingerRunsWhileAnotherJumps) {
    Enter();
    const auto place = [](std::string_view button) {
        // Worked out anew at each touch, since the camera follows the running hero.
        return Camera::Main()->WorldToScreen(Controls().node->Find(button)->Position());
    };
    Input::Get().FingerDown(1, place("Right"));
    game.Wait(0.2f);
    Input::Get().FingerDown(2, place("Jump"));
    Input::Get().FingerUp(2, place("Jump"));
    game.Wait(0.2f);
    EXPECT_EQ(Hero().Velocity().x, Hero().moveSpeed);
    EXPECT_GT(Hero().GetPos().y, FLOOR + 1);

    Input::Get().FingerUp(1, place("Right"));
    game.RunFrames(2);
    EXPECT_EQ(Hero().Velocity().x, 0);
}

TEST_F(MovementTest, StandsOnASlopeAndKeepsItsFeetGoingDown) {
    Enter();
    Spawn("{template: level/terrain, position: [-5, -4.5], points: [[0, 0], [12, 5], [12, 0]]}");
    RunRightTo(3);
    game.Wait(0.5f);
    const Vec2 stand = Hero().GetPos();
    game.Wait(2);
    EXPECT_LT(Distance(Hero().GetPos(), stand), 0.01f);

    game.Hold(Left);
    for (int frame = 0; frame < 60; ++frame) {
        // One frame in the air is enough to fail. In 60 frames he runs about 5 units, which keeps
        // him on the slope, as its foot is 8 to his left.
        game.RunFrames(1);
        ASSERT_TRUE(Hero().IsStanding()) << frame;
    }
}

TEST_F(MovementTest, PushesABox) {
    Enter();
    const Node& box = Spawn("{template: level/box, position: [-4.5, -4]}");
    game.Hold(Right);
    game.Wait(2);
    EXPECT_EQ(Clip(), "push");
    EXPECT_GT(box.Position().x, -3.5f);
}

TEST_F(MovementTest, RidesACarrierWithoutBeingThrownOffIt) {
    Enter();
    // The plate is solid and the trigger lies directly on it, from 0.1 to 0.5 above the plate's
    // middle, where the hero's feet are.
    Node& carrier = Spawn(
        "{layer: Static, position: [-6, -4], Body: {type: Kinematic}, BoxCollider: {size: [3, 0.2]}, children:"
        " [{layer: Default, tag: Movealong, position: [0, 0.3], BoxCollider: {size: [3, 0.4], isTrigger: true}}]}");
    Hero().node->Translate(UP);
    game.Wait(0.5f);
    carrier.Get<Body>()->velocity = {2, 2};
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames(1);
        ASSERT_TRUE(Hero().IsStanding());
    }
    EXPECT_NEAR(Hero().GetPos().x, START + 2 * 1.075f, 0.1f);
}

TEST_F(MovementTest, HangsFromAHookUntilItJumps) {
    Enter();
    Body& ring = HangFromRing();
    ring.velocity = {3, 0};
    game.Wait(1);
    EXPECT_EQ(Clip(), "zipline");
    EXPECT_NEAR(Distance(Hero().GetPos(), ring.Position() + DOWN * 1.3f), 0, 0.15f);

    game.Press(Jump);
    EXPECT_FALSE(Hero().IsHanging());
    EXPECT_NEAR(Hero().Velocity().x, 3, 0.1f);
    EXPECT_GT(Hero().Velocity().y, 5);
}

TEST_F(MovementTest, DeathLetsGoOfTheHook) {
    Enter();
    HangFromRing().velocity = {3, 0};
    Hero().Die("die_black", nullptr);
    game.Await("the respawn", [] { return !Hero().isDead; });
    game.Wait(1);
    EXPECT_FALSE(Hero().IsHanging());
    EXPECT_NEAR(Hero().GetPos().x, START, 0.01f);
}

TEST_F(MovementTest, TrailsWindUntilItHasLanded) {
    Enter();
    const TrailRenderer& trail = *Hero().node->GetInChildren<TrailRenderer>();
    // Its lower edge is 2.8 above the floor, higher than his feet get, so it is his upper body
    // that has to touch it.
    Spawn("{layer: Default, tag: WindZone, position: [-6, -1.2], BoxCollider: {size: 1, isTrigger: true}}");
    game.Press(Jump);
    game.Await("the landing", [] { return Hero().IsStanding(); });
    EXPECT_TRUE(trail.emitting);
    game.Wait(0.3f);
    EXPECT_FALSE(trail.emitting);
}

TEST_F(MovementTest, HeroAndCameraAreDrawnWithoutJudder) {
    Enter();
    game.Hold(Right);
    // Gives the camera time to catch up, so that both move at the hero's speed when the measuring
    // starts.
    game.Wait(2);
    const std::array<const Node*, 2> nodes = {Hero().node, Camera::Main()->node};
    for (const Node* node : nodes) {
        const auto drawn = [node] { return node->Position().x + node->DrawOffset().x; };
        for (int frame = 0; frame < 12; ++frame) {
            const float before = drawn();
            game.RunFrames(1);
            EXPECT_NEAR(drawn() - before, Hero().moveSpeed * Time::FRAME, 0.001f) << node->name;
        }
    }
}

TEST_F(MovementTest, TheHeroStaysInTheLowerThirdAndAboveTheButtons) {
    Enter();
    for (const Vec2 size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Screen::size = size;
        game.Wait(2);
        EXPECT_LT(Camera::Main()->WorldToScreen(Hero().GetPos()).y, size.y / 3) << size.x;

        Hero().node->Translate(UP * 5);
        // He falls back from 5 up, and the view has to follow so quickly that he does not drop
        // behind the buttons in any frame.
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrames(1);
            const float buttonTop = Controls().node->Find("Left")->Transform().Point({0, 70}).y;
            ASSERT_GT(Hero().GetPos().y, buttonTop - 0.2f) << size.x;
        }
    }
}

}  // namespace
