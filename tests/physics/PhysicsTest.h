/*
 * Supplies the shared pieces of the physics tests: a component that records contact calls, a
 * floor, a hero-sized body and a loop that advances the simulation. A test builds its scene, adds
 * a Feeler where it wants to listen, steps and then takes the record.
 */
#pragma once

#include <functional>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "support/EngineTest.h"

/// Notes the enter and exit calls that its node gets.
class Feeler : public Component {
public:
    // Leaves the list empty for the next expectation; collisions and stays keep growing.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

    std::function<void()> onEnter;
    std::vector<Collision> collisions;
    int stays = 0;

private:
    void Enter(const Collider& other) {
        calls.push_back("enter " + other.node->name);
        // Runs after the call is recorded, since the callback may destroy this very node.
        if (onEnter) onEnter();
    }

    void OnTriggerEnter(Collider& other) override { Enter(other); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { calls.push_back("exit " + other.node->name); }
    void OnCollisionEnter(const Collision& collision) override {
        collisions.push_back(collision);
        Enter(collision.other);
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& collision) override { OnTriggerExit(collision.other); }

    std::vector<std::string> calls;
};

class PhysicsTest : public EngineTest {
protected:
    /// Terrain whose top is y = 0.
    Node& Floor() {
        return Build("{name: Floor, layer: Ground, TerrainCollider.points: [[-50, 0], [50, 0], [50, -9], [-50, -9]]}");
    }

    /// A body like a hero's, with its feet at `position`.
    Body& Walker(Vec2 position, std::string_view shape = "CapsuleCollider") {
        // The collider spans 0 to 1.2 above the node, which puts the node's origin at the feet.
        Node& walker =
            Build(fmt::format("{{name: Walker, layer: Hero, Body: {{freezeRotation: true, gravityScale: 2.4}},"
                              " {}: {{size: [0.6, 1.2], offset: [0, 0.6], friction: 0, grip: 2}}}}",
                              shape));
        walker.SetPosition(position);
        return *walker.Get<Body>();
    }

    /// Runs `count` physics steps, calling `before` ahead of each.
    void RunSteps(
        int count, const std::function<void()>& before = [] {}) {
        for (int i = 0; i < count; ++i) {
            // A velocity set here is the one this step starts from. The callback does not see the
            // outcome of the final step.
            before();
            Physics::Get().Step();
        }
    }
};
