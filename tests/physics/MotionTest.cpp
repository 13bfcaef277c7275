/*
 * Drives bodies through jumps, walks, rides, joints and effectors and compares where they end up,
 * or how fast they move, with expected numbers. The callback given to RunSteps acts as the
 * controller: it sets velocities or moves a kinematic body ahead of each step. A step lasts 0.02
 * s, so 50 of them make one second.
 */
#include "engine/physics/OneWayEffector.h"
#include "engine/physics/joints/HingeJoint.h"
#include "physics/PhysicsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MotionTest : public PhysicsTest {};

TEST_F(MotionTest, AJumpHasTheHeightThatLevelsAreBuiltFor) {
    Floor();
    Body& walker = Walker({});
    RunSteps(10);
    const float start = walker.Position().y;
    float peak = 0;
    // Take-off speed is 550 * 0.02 = 11, and a gravity scale of 2.4 removes about 0.47 per step.
    // Lowering the speed before moving gives 23 rising steps and a peak of 2.46, where the
    // continuous formula gives 2.57, so the height depends on the step length.
    walker.velocity.y = 550 * Time::STEP;
    RunSteps(50, [&] { peak = std::max(peak, walker.Position().y - start); });
    EXPECT_NEAR(peak, 2.46f, 0.01f);
}

TEST_F(MotionTest, AWalkerCrossesSeamsWithoutCatchingOrHopping) {
    Node& row = Build("layer: Ground");
    // From 0 on, pieces two units wide alternate in pairs between boxes and terrain, so the walk
    // meets seams within each kind and between them.
    for (int x = -2; x < 30; x += 2) {
        Node& piece = Build(x % 8 < 4 ? "BoxCollider: {size: [2, 1], offset: [1, -0.5]}"
                                      : "TerrainCollider.points: [[0, 0], [2, 0], [2, -1], [0, -1]]");
        piece.SetParent(row);
        piece.SetPosition({static_cast<float>(x), 0});
    }
    for (const char* shape : {"CapsuleCollider", "BoxCollider"}) {
        for (const float speed : {1.0f, 5.0f, -6.5f}) {
            const float start = speed > 0 ? 0 : 28;
            Body& walker = Walker({start, 1}, shape);
            RunSteps(30);
            float hop = 0;
            RunSteps(200, [&] {
                walker.velocity.x = speed;
                hop = std::max(hop, walker.velocity.y);
            });
            EXPECT_NEAR(walker.Position().x, start + 4 * speed, 0.02f) << shape << " at " << speed;
            EXPECT_LT(hop, 0.05f) << shape << " at " << speed;
            walker.node->Destroy();
        }
    }
}

TEST_F(MotionTest, AWalkerSlidesDownAWallThatItPressesAgainst) {
    // The wall's face is at 0.8 - 0.5 = 0.3, exactly half the walker's width. Free fall for 50
    // steps covers about 12, from -1 to -13, so the limit of -12.5 leaves little room for drag at
    // the seams.
    for (int y = 0; y > -30; --y) Build(fmt::format("{{position: [0.8, {}], BoxCollider: {{}}}}", y));
    for (const char* shape : {"CapsuleCollider", "BoxCollider"}) {
        Body& walker = Walker({0, -1}, shape);
        RunSteps(50, [&] { walker.velocity.x = 5; });
        EXPECT_LT(walker.Position().y, -12.5f) << shape;
        EXPECT_NEAR(walker.Position().x, 0, 0.03f) << shape;
    }
}

TEST_F(MotionTest, AWalkerStandsStillOnASlope) {
    Floor().SetRotation(35);
    Body& walker = Walker({0, 0.2f});
    const auto stand = [&] { walker.velocity.x = 0; };
    RunSteps(20, stand);
    const Vec2 start = walker.Position();
    RunSteps(200, stand);
    EXPECT_LT(Distance(walker.Position(), start), 0.01f);
}

TEST_F(MotionTest, AMovedPlatformCarriesItsRidersAndKeepsItsOwnVelocity) {
    for (const Vec2 way : {Vec2{3, 0}, Vec2{-2, -3}, Vec2{1, 2}}) {
        Body& platform = *Build("{Body.type: Kinematic, BoxCollider: {size: [4, 1], offset: [0, -0.5]}}").Get<Body>();
        Body& walker = Walker({-1, 0});
        Node& crate = Build("{layer: Dynamic, position: [1, 0.5], Body: {}, BoxCollider: {}}");
        RunSteps(10);
        RunSteps(50, [&] {
            // The rider's own sideways speed is wiped before each step, so the platform must carry
            // it without that speed.
            walker.velocity.x = 0;
            platform.MovePosition(platform.Position() + way * Time::STEP);
        });
        EXPECT_LT(Distance(platform.Position(), way), 0.001f);
        EXPECT_LT(Distance(walker.Position(), way + Vec2{-1, 0}), 0.03f);
        EXPECT_LT(Distance(crate.Position(), way + Vec2{1, 0.5f}), 0.03f);
        EXPECT_EQ(platform.velocity, Vec2{});
        for (Node* node : {platform.node, walker.node, &crate}) node->Destroy();
    }
}

TEST_F(MotionTest, AOneWayPlatformHoldsOnlyWhatComesFromAbove) {
    Floor();
    Node& platform = Build("{position: [0, 2], OneWayEffector: {}, BoxCollider: {size: [4, 0.2], offset: [0, -0.1]}}");
    Feeler& feeler = platform.Add<Feeler>();
    Body& walker = Walker({});
    const auto heightAfterJump = [&](float speed) {
        walker.node->SetPosition({});
        walker.velocity.y = speed;
        RunSteps(150);
        return walker.Position().y;
    };

    // A speed of 9 lifts the feet to about 1.6, short of the top at 2 though the head passes it;
    // 11 lifts them to 2.46.
    EXPECT_NEAR(heightAfterJump(9), 0, 0.03f) << "only its upper part got through";
    EXPECT_THAT(feeler.TakeCalls(), IsEmpty());
    EXPECT_NEAR(heightAfterJump(11), 2, 0.03f);
    EXPECT_THAT(feeler.TakeCalls(), ElementsAre("enter Walker"));
    // The walker comes back at over 0.5 per step, more than twice the platform's thickness, and
    // must still land on it.
    EXPECT_NEAR(heightAfterJump(30), 2, 0.03f);
    platform.Get<OneWayEffector>()->SetEnabled(false);
    EXPECT_NEAR(heightAfterJump(11), 0, 0.03f);
}

TEST_F(MotionTest, ScaledToNothingABodyHangsStillAndAColliderIsOff) {
    Node& floor = Floor();
    Body& walker = Walker({0, 3});
    walker.node->SetLocalScale(0);
    RunSteps(50);
    EXPECT_EQ(walker.Position(), (Vec2{0, 3}));
    EXPECT_EQ(Physics::OverlapCircle({0, 3}, 1), nullptr);

    // Growing back passes through sizes that are too small for the solver.
    Node& crate = Build("{position: [9, 9], scale: 0.0001, BoxCollider: {}, CircleCollider: {}, CapsuleCollider: {}}");
    // Thirty rounds take the scale to about 19 by 0.02, so the shapes are stretched unevenly as
    // well. Nothing is asserted about the crate: getting through the steps is the check.
    RunSteps(30, [&] { crate.SetLocalScale(crate.LocalScale() * Vec2{1.5f, 1.2f}); });

    walker.node->SetLocalScale(1);
    RunSteps(50);
    EXPECT_NEAR(walker.Position().y, 0, 0.03f);
    floor.SetLocalScale({1, 0});
    RunSteps(50);
    EXPECT_LT(walker.Position().y, -5);
}

TEST_F(MotionTest, AFrozenAxisHoldsUnderLoadAndFollowsAJump) {
    Body& slider = *Build("{Body: {freezeY: true, freezeRotation: true}, BoxCollider.size: [8, 1]}").Get<Body>();
    Build("{position: [1, 1], Body.mass: 5, BoxCollider.friction: 0}");
    slider.velocity = {1, 1};
    RunSteps(50);
    EXPECT_LT(Distance(slider.Position(), {1, 0}), 0.03f);
    // Moving the node sets a new height to hold. The sideways speed of 1 is kept, hence x = 1 a
    // second later.
    slider.node->SetPosition({0, 7});
    RunSteps(50);
    EXPECT_LT(Distance(slider.Position(), {1, 7}), 0.01f);
}

TEST_F(MotionTest, AHingeHangsFromAMovedBodyUntilOneLetsGo) {
    Body& handle = *Build("{position: [0, 1], Body.type: Kinematic}").Get<Body>();
    Body& walker = Walker({});
    HingeJoint& hook = walker.node->Add<HingeJoint>();
    // The top of the walker hangs from the handle's centre. The handle goes from x = 0 to 5 at
    // height 1, so the feet end at 1 - 1.2 = -0.2.
    hook.anchor = {0, 1.2f};
    hook.connectedAnchor = Vec2{};
    hook.Connect(&handle);
    RunSteps(50, [&] { handle.MovePosition(handle.Position() + Vec2{0.1f, 0}); });
    EXPECT_LT(Distance(walker.Position(), {5, -0.2f}), 0.02f);

    handle.node->Destroy();
    RunSeconds(1);
    EXPECT_LT(walker.Position().y, -5);
}

TEST_F(MotionTest, APointEffectorPushesByForceOverMass) {
    Build("{PointEffector.force: 40, BoxCollider: {size: 100, isTrigger: true}}");
    Body& ball = *Build("{position: [0, 1], Body: {mass: 4, gravityScale: 0}, CircleCollider: {}}").Get<Body>();
    // Force 40 on mass 4 adds 0.2 per step, so a speed of 10 takes 50 steps. The expected value
    // allows for one step of the 51 without a push.
    RunSteps(51);
    EXPECT_LT(Distance(ball.velocity, {0, 10}), 0.01f);
}

}  // namespace
