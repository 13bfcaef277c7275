#pragma once

#include <array>
#include <optional>

#include "engine/physics/NodeBody.h"
#include "engine/scene/Component.h"

class b2Joint;

enum class BodyType {
    Dynamic,    ///< Moved by gravity, forces and contacts.
    Kinematic,  ///< Moved by its velocity alone.
    Static,
};
constexpr auto EnumNames(BodyType) {
    return std::array{"Dynamic", "Kinematic", "Static"};
}

/// Lets physics move its node, with the colliders on and below it as its shape.
///
/// The fields may be set at any time, even while the node is off, and count from the next step. Moving or turning the
/// node puts the body there at once, past any obstacle. Switching the node off brings the body to rest.
class Body final : public Component {
public:
    static void Describe(Schema<Body>& schema);

    Vec2 Position() const { return node->Position(); }
    bool IsKinematic() const { return type == BodyType::Kinematic; }

    /// Changes a dynamic body's velocity at once, by `impulse / mass`.
    void AddImpulse(Vec2 impulse);
    /// Pushes a dynamic body throughout the next step.
    void AddForce(Vec2 push) { force += push; }
    /// Travels to `target` in the next step, pushing what is in the way and carrying what rides on it. For that step
    /// `velocity` is set aside.
    void MovePosition(Vec2 target) { moveTarget = target; }
    /// Takes away all speed and spin, and whatever force or move was due.
    void Halt();

    BodyType type = BodyType::Dynamic;
    /// While false, or while the node is scaled to 0, it hangs still and its colliders are off.
    bool simulated = true;
    Vec2 velocity;
    /// Degrees a second, counter-clockwise.
    float angularVelocity = 0;
    float mass = 1;
    float gravityScale = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeX = false;
    bool freezeY = false;
    bool freezeRotation = false;

private:
    friend class Collider;
    friend class ContactTracker;
    friend class Joint;
    friend class Physics;

    /// What the solver's body is made anew for.
    struct Make {
        BodyType type;
        float mass;
        bool freezeX;
        bool freezeY;
        bool freezeRotation;
        bool operator==(const Make&) const = default;
    };

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

    void Sync();
    void Rebuild(const Make& make);
    void HoldFrozenAxes();
    void SpreadMass();
    void BeginStep();
    void EndStep();
    Vec2 VelocityOfMove() const { return (*moveTarget - Position()) / Time::STEP; }

    NodeBody solid;
    Make made{};
    b2Joint* axisLock = nullptr;
    bool shapeHasChanged = false;
    Vec2 force;
    std::optional<Vec2> moveTarget;
    /// The velocity, for this step, of the moved body that it rides on.
    Vec2 carry;
};
