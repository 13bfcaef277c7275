/*
 * Compares goblins on patrol in the full game with plain boxes that make similar moves in a bare
 * Box2D world. The ratio of the two shows what the game adds to the solver, and the cost of one
 * monster in a small and in a large crowd shows whether it grows with their number. Both sides
 * cover the same stretch of simulated time.
 */
#include <box2d/box2d.h>

#include "Measure.h"
#include "engine/physics/Physics.h"
#include "support/GameTest.h"

namespace {

/// The fastest round counts.
constexpr int ROUNDS = 7;
constexpr float SECONDS = 6;
constexpr float SPACING = 3;
constexpr int STEPS_EACH_WAY = 50;

// Steps 0 to 49 go right, 50 to 99 left, and step 100 goes right again.
float PatrolSpeed(int step) {
    return step / STEPS_EACH_WAY % 2 == 0 ? 1 : -1;
}

double SecondsInBareSolver(int count) {
    b2World world({0, Physics::GRAVITY.y});
    b2BodyDef definition;
    // One spacing more than there are bodies: 200 stand at 3 to 600 on ground that ends at 603, so
    // the outermost have 3 units to either end.
    const float end = SPACING * static_cast<float>(count + 1);
    const std::array<b2Vec2, 4> corners{{{0, 0}, {0, -9}, {end, -9}, {end, 0}}};
    b2ChainShape ground;
    ground.CreateLoop(corners.data(), corners.size());
    world.CreateBody(&definition)->CreateFixture(&ground, 0);

    b2PolygonShape box;
    // Half sizes, with the centre half a unit up: a box of 0.8 by 1 whose origin is at its feet.
    box.SetAsBox(0.4f, 0.5f, {0, 0.5f}, 0);
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    std::vector<b2Body*> bodies;
    for (int i = 0; i < count; ++i) {
        // The definition is reused, so the position adds up from 0 and the first body stands at 3.
        // The ground was made from it earlier, while it was still static and at the origin.
        definition.position.x += SPACING;
        bodies.emplace_back(world.CreateBody(&definition))->CreateFixture(&box, 1);
    }
    // Building the world stays outside the measured work.
    return SecondsOf([&] {
        for (int step = 0; step < static_cast<int>(SECONDS / Time::STEP); ++step) {
            // Keeps the vertical speed, so that gravity and the contact with the ground still have
            // their effect.
            for (b2Body* body : bodies) body->SetLinearVelocity({PatrolSpeed(step), body->GetLinearVelocity().y});
            world.Step(Time::STEP, 8, 3);
        }
    });
}

class MonsterBench : public GameTest {
protected:
    MonsterBench() { StartFixtureLevel("yard", 2); }

    /// Goblins on a shelf of their own, high above the hero, each with a short path.
    Node& BuildPatrols(int count) {
        // Doubled braces come out as single ones, and `{0}` is the right end of the shelf.
        std::string shelf = fmt::format(
            "position: [0, 30]\n"
            "children:\n"
            "  - {{layer: Ground, TerrainCollider.points: [[0, 0], [0, -9], [{0}, -9], [{0}, 0]]}}\n",
            SPACING * static_cast<float>(count + 1));
        for (int i = 1; i <= count; ++i) {
            shelf += fmt::format(
                "  - {{template: monsters/goblin, position: [{}, 0], Path/active: true,"
                " Path/children: [{{position: [1, 0]}}, {{position: [-1, 0]}}]}}\n",
                SPACING * static_cast<float>(i));
        }
        Node& level = Spawn(shelf);
        // Lets the goblins land and start walking before anything is measured.
        game.Wait(7);
        return level;
    }

    double SecondsInGame(int count) {
        Node& level = BuildPatrols(count);
        const double seconds = SecondsOf([&] { game.Wait(SECONDS); });
        // Otherwise this crowd would still be there in the next measurement and add to its time.
        level.Destroy();
        return seconds;
    }
};

TEST_F(MonsterBench, Patrols) {
    double few = INFINITY, usual = INFINITY, many = INFINITY, bare = INFINITY;
    for (int round = 0; round < ROUNDS; ++round) {
        // Divided by the number of monsters, since these two are compared with each other. The 200
        // stay whole, as the bare solver also moves 200.
        few = std::min(few, SecondsInGame(50) / 50);
        usual = std::min(usual, SecondsInGame(200));
        many = std::min(many, SecondsInGame(800) / 800);
        bare = std::min(bare, SecondsInBareSolver(200));
    }
    Report("monsters: 200 on patrol, against bare Box2D", usual / bare, 4);
    Report("monsters: the cost of each at 800, against that at 50", many / few, 1.3);

    BuildPatrols(200);
    Report("monsters: allocations in 5 s of patrolling", AllocationsOf([&] { game.Wait(5); }), 0);
}

}  // namespace
