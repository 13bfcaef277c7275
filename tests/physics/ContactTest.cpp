/*
 * Drops, overlaps and re-layers small scenes, then checks which contact calls reach the nodes
 * involved. Scenes are built from inline text, a Feeler on a node records its calls, and the
 * simulation is advanced by seconds, frames or single steps. TakeCalls empties the record, so an
 * expectation covers only what happened since the previous one.
 */
#include "engine/content/Layers.h"
#include "physics/PhysicsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* AREA = "{name: Area, BoxCollider: {size: 4, isTrigger: true}}";

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, ALandingIsReportedOnceWithItsForce) {
    Floor();
    // The circle's lowest point starts 5 above the floor, so it lands at about sqrt(2 * 9.8 * 5) =
    // 9.9, and stopping mass 10 takes an impulse of 99. The fall uses about one of the two
    // seconds, which leaves roughly 50 steps of 0.02 s for stay calls.
    Node& crate = Build("{layer: Dynamic, position: [3, 5.5], Body.mass: 10, CircleCollider: {}}");
    Feeler& feeler = crate.Add<Feeler>();
    RunSeconds(2);

    ASSERT_THAT(feeler.TakeCalls(), ElementsAre("enter Floor"));
    const Collision& landing = feeler.collisions[0];
    EXPECT_LT(Distance(landing.point, {3, 0}), 0.03f);
    EXPECT_LT(Distance(landing.normal, UP), 0.01f);
    EXPECT_NEAR(landing.relativeSpeed, 9.9f, 0.2f);
    EXPECT_NEAR(landing.impulse, 99, 2);
    EXPECT_GT(feeler.stays, 45);

    crate.Get<Body>()->AddImpulse({0, 50});
    RunSteps(3);
    EXPECT_THAT(feeler.TakeCalls(), ElementsAre("exit Floor"));
}

TEST_F(ContactTest, ANodeMayEndInsideItsOwnCall) {
    for (const bool destroys : {true, false}) {
        // At 0.49 the circle already reaches 0.01 into both floors, which lie in the same place.
        // Its first enter call ends it, so the second floor must hear nothing although it is
        // touched just as deeply.
        Node& shot = Build("{name: Shot, layer: Projectile, position: [0, 0.49], Body: {}, CircleCollider: {}}");
        Node& floor = Floor();
        Node& secondFloor = Floor();
        Feeler& witness = floor.Add<Feeler>();
        Feeler& secondWitness = secondFloor.Add<Feeler>();
        shot.Add<Feeler>().onEnter = [&] { destroys ? shot.Destroy() : shot.SetActive(false); };
        RunFrames(10);

        EXPECT_EQ(witness.TakeCalls().at(0), "enter Shot");
        EXPECT_THAT(secondWitness.TakeCalls(), IsEmpty());
        floor.Destroy();
        secondFloor.Destroy();
    }
}

TEST_F(ContactTest, RemakingABodyIsNotLeaving) {
    Floor();
    Build(AREA);
    Body& walker = Walker({});
    walker.node->Get<Collider>()->SetOffset({0.1f, 0.6f});
    Feeler& feeler = walker.node->Add<Feeler>();
    RunSteps(5);
    EXPECT_THAT(feeler.TakeCalls(), ElementsAre("enter Floor", "enter Area"));

    // Mirroring moves the collider's centre from 0.1 to -0.1. Like the new mass and layer below,
    // this must not show up as an exit and a fresh enter.
    walker.node->SetLocalScale({-1, 1});
    RunSteps(2);
    EXPECT_NEAR(walker.node->Get<Collider>()->Bounds().Centre().x, -0.1f, 0.001f);
    walker.mass = 3;
    RunSteps(2);
    walker.node->layer = LayerNamed("Goblin");
    RunSteps(2);
    EXPECT_THAT(feeler.TakeCalls(), IsEmpty());

    // This layer still meets Ground but not the area, so just one of the two contacts ends.
    walker.node->layer = LayerNamed("MonsterDie");
    RunSteps(2);
    EXPECT_THAT(feeler.TakeCalls(), ElementsAre("exit Area"));
}

TEST_F(ContactTest, AColliderSwitchedOffAndOnWithinAStepIsEnteredAgain) {
    Floor();
    Walker({});
    Node& area = Build(AREA);
    Feeler& feeler = area.Add<Feeler>();
    RunSteps(2);
    area.Get<Collider>()->SetEnabled(false);
    area.Get<Collider>()->SetEnabled(true);
    RunSteps(2);
    EXPECT_THAT(feeler.TakeCalls(), ElementsAre("enter Walker", "exit Walker", "enter Walker"));
}

TEST_F(ContactTest, ATriggerNoticesKinematicBodiesAndMovesWithItsNode) {
    Node& area = Build(AREA);
    Feeler& feeler = area.Add<Feeler>();
    // Its left edge goes from 2.5 to 1.5 and crosses the area's edge at 2 after half a second.
    Build("{name: Saw, position: [3, 0], Body: {type: Kinematic, velocity: [-1, 0]}, CircleCollider: {}}");
    RunSeconds(1);
    EXPECT_THAT(feeler.TakeCalls(), ElementsAre("enter Saw"));
    area.SetPosition({0, 10});
    RunSteps(1);
    EXPECT_THAT(feeler.TakeCalls(), ElementsAre("exit Saw"));
}

TEST_F(ContactTest, AChildColliderBelongsToTheBodyAboveUntilItIsTakenAway) {
    Floor();
    Node& cart = Build("{position: [0, 3], Body: {}, children: [{position: [0, -1], BoxCollider: {}}]}");
    Node& wheel = cart.Child(0);
    Feeler& ofCart = cart.Add<Feeler>();
    Feeler& ofWheel = wheel.Add<Feeler>();
    RunSeconds(2);
    // The child's box ends 1.5 below the cart, which sets the height of rest.
    EXPECT_NEAR(cart.Position().y, 1.5f, 0.03f);
    EXPECT_THAT(ofCart.TakeCalls(), ElementsAre("enter Floor"));
    EXPECT_THAT(ofWheel.TakeCalls(), ElementsAre("enter Floor"));

    // Without the wheel the cart has no collider left and falls through the floor.
    wheel.SetParent(World::Get().Root());
    RunSeconds(1);
    EXPECT_LT(cart.Position().y, -2);
}

TEST_F(ContactTest, TheTableDecidesWhichLayersMeet) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"Goblin", "Hero", true},      {"Goblin", "Goblin", false},    {"Hero", "Hero", false},
        {"MonsterDie", "Hero", false}, {"MonsterDie", "Ground", true}, {"Debris", "Hero", false}};
    for (const auto& [falling, fixed, meet] : cases) {
        // The boxes start exactly touching, so a pair that meets stays at 1 while another falls
        // about 4.9 in the second.
        Node& pair =
            Build(fmt::format("children: [{{layer: {}, position: [0, 1], Body: {{}}, BoxCollider: {{}}}},"
                              " {{layer: {}, BoxCollider: {{}}}}]",
                              falling, fixed));
        RunSeconds(1);
        EXPECT_EQ(pair.Child(0).Position().y > 0.9f, meet) << falling << " on " << fixed;
        pair.Destroy();
    }
}

}  // namespace
