/*
 * Sets the engine's own bodies, stepped and probed by a small component, against the same boxes in
 * a bare Box2D world. No game rules are involved, so the ratio shows what the engine's nodes,
 * components and queries add to the solver. `BuildPatrols` and `SecondsInBareSolver` lay out the
 * same ground, boxes and spacing, and a change to one has to be made in the other, or the ratio
 * loses its meaning.
 */
#include <box2d/box2d.h>

#include "Measure.h"
#include "engine/physics/Body.h"
#include "support/EngineTest.h"

namespace {

/// The fastest round counts.
constexpr int ROUNDS = 7;
constexpr float SECONDS = 5;
constexpr float SPACING = 3;
constexpr int STEPS_EACH_WAY = 50;

// Integer division makes blocks of 50 steps: step 49 gives 1, step 50 gives -1 and step 100 gives
// 1 again.
float PatrolSpeed(int step) {
    return step / STEPS_EACH_WAY % 2 == 0 ? 1 : -1;
}

/// Asks of physics what a walking monster does: a speed in each step, two probes in each frame, and turning round.
class Patrol : public Component {
    void OnStart() override {
        body = node->Get<Body>();
        obstacles = LayerMask::Of({"Ground", "Hero"});
    }
    // Sets the horizontal speed only and leaves the vertical one to gravity, as the bare solver's
    // loop does.
    void OnStep() override {
        body->velocity.x = PatrolSpeed(steps++);
        // The speed is 1 or -1, so it can serve as the scale that mirrors the node to face its
        // way.
        node->SetLocalScale({body->velocity.x, 1});
    }
    void OnFrame() override {
        // The point goes through the node's transform, so the mirrored scale puts it 0.6 to the
        // left when the walker goes left.
        const Vec2 ahead = node->Transform().Point({0.6f, 0.3f});
        // The results of both probes are dropped, as only their cost matters here.
        Physics::OverlapCircle(ahead, 0.1f, obstacles);
        // From 0.3 above the feet, 0.5 down reaches 0.2 below them, enough to meet the ground that
        // the walker stands on.
        Physics::Raycast(ahead, DOWN, 0.5f, obstacles);
    }

    Ref<Body> body;
    LayerMask obstacles;
    // Counted by each walker from its own first step, so walkers that start together also turn
    // together.
    int steps = 0;
};

double SecondsInBareSolver(int count) {
    b2World world({0, Physics::GRAVITY.y});
    b2BodyDef definition;
    // For 50 bodies the ground ends at 153, one spacing beyond the last at 150.
    const float end = SPACING * static_cast<float>(count + 1);
    const std::array<b2Vec2, 4> corners{{{0, 0}, {0, -9}, {end, -9}, {end, 0}}};
    b2ChainShape ground;
    ground.CreateLoop(corners.data(), corners.size());
    world.CreateBody(&definition)->CreateFixture(&ground, 0);

    b2PolygonShape box;
    box.SetAsBox(0.4f, 0.5f, {0, 0.5f}, 0);
    // From here on the definition makes walkers. The ground above had to be created first, while
    // the type was still the static default.
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    std::vector<b2Body*> bodies;
    for (int i = 0; i < count; ++i) {
        definition.position.x += SPACING;
        bodies.emplace_back(world.CreateBody(&definition))->CreateFixture(&box, 1);
    }
    // Only the steps are timed, not the creation of the bodies.
    return SecondsOf([&] {
        for (int step = 0; step < static_cast<int>(SECONDS / Time::STEP); ++step) {
            for (b2Body* body : bodies) body->SetLinearVelocity({PatrolSpeed(step), body->GetLinearVelocity().y});
            world.Step(Time::STEP, 8, 3);
        }
    });
}

class PhysicsBench : public EngineTest {
protected:
    Node& BuildPatrols(int count) {
        Node& level =
            Build(fmt::format("{{layer: Ground, TerrainCollider.points: [[0, 0], [0, -9], [{0}, -9], [{0}, 0]]}}",
                              SPACING * static_cast<float>(count + 1)));
        for (int i = 1; i <= count; ++i) {
            // The same box as in the bare solver: 0.8 by 1, standing on its origin and unable to
            // tip over.
            Node& walker =
                Build("{layer: Goblin, Body.freezeRotation: true, BoxCollider: {size: [0.8, 1], offset: [0, 0.5]}}");
            // As children of the ground's node, the walkers go when `SecondsInEngine` destroys it.
            walker.SetParent(level);
            walker.SetPosition({SPACING * static_cast<float>(i), 0});
            walker.Add<Patrol>();
        }
        // The start and the landing happen here, before the clock runs.
        RunSeconds(3);
        return level;
    }

    double SecondsInEngine(int count) {
        Node& level = BuildPatrols(count);
        const double seconds = SecondsOf([&] { RunSeconds(SECONDS); });
        level.Destroy();
        return seconds;
    }
};

TEST_F(PhysicsBench, Patrols) {
    // Infinity lets the first round win against it, whatever it takes.
    double few = INFINITY, usual = INFINITY, many = INFINITY, bare = INFINITY;
    for (int round = 0; round < ROUNDS; ++round) {
        // The cost of one body, to set against that of one among 800. If the larger crowd costs
        // more than 1.3 times as much for each, the target is missed.
        few = std::min(few, SecondsInEngine(50) / 50);
        usual = std::min(usual, SecondsInEngine(200));
        many = std::min(many, SecondsInEngine(800) / 800);
        bare = std::min(bare, SecondsInBareSolver(200));
    }
    Report("physics: 200 patrolling bodies, against bare Box2D", usual / bare, 4);
    Report("physics: the cost of each at 800, against that at 50", many / few, 1.3);

    // Built anew, since each measured crowd above was destroyed.
    BuildPatrols(200);
    Report("physics: allocations in 5 s of patrolling", AllocationsOf([&] { RunSeconds(5); }), 0);
}

}  // namespace
