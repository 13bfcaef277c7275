/*
 * Keeps a solver body in step with a node. Sync makes, remakes or moves the solver body, BeginStep
 * hands it the speeds and forces of the fields, and after the solver has run EndStep reads the
 * result back and moves the node. Force, carry and move target last for one step, so they must be
 * set before BeginStep and are cleared in EndStep.
 */
#include "engine/physics/Body.h"

#include "engine/content/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"

namespace {

// Indexed by the value of BodyType, so both must keep the same order.
constexpr std::array SOLVER_TYPES = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};

/// For each unit of mass, in a body that has no solid shape to work it out from.
constexpr float SHAPELESS_INERTIA = 0.1f;

/// A rider's own speed after a step in which it was carried. What an obstacle took of the carry is not taken again.
float WithoutCarry(float speed, float carry, float ownSpeed) {
    // With an own speed of 1 and a carry of 2 the solver is given 3. If it reaches 3, 1 is left;
    // if a wall stops it at 0, the result is 0 and not -2.
    return carry < 0 ? std::min(speed - carry, std::max(speed, ownSpeed))
                     : std::max(speed - carry, std::min(speed, ownSpeed));
}

}  // namespace

void Body::Describe(Schema<Body>& schema) {
    schema.Order(ENGINE_ORDER)
        .Field("type", &Body::type)
        .Field("simulated", &Body::simulated)
        .Field("velocity", &Body::velocity)
        .Field("angularVelocity", &Body::angularVelocity)
        .Field("mass", &Body::mass)
        .Field("gravityScale", &Body::gravityScale)
        .Field("drag", &Body::drag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("freezeX", &Body::freezeX)
        .Field("freezeY", &Body::freezeY)
        .Field("freezeRotation", &Body::freezeRotation);
}

void Body::AddImpulse(Vec2 impulse) {
    if (type == BodyType::Dynamic) velocity += impulse / mass;
}

void Body::Halt() {
    velocity = force = {};
    angularVelocity = 0;
    moveTarget.reset();
}

void Body::OnLoad() {
    Require(mass > 0, "the mass must be above 0");
}

void Body::OnEnable() {
    Physics::Get().bodies.push_back(this);
    node->SetSmoothed(true);
    // Colliders that were already on may now have this body as their nearest one.
    node->ForEach<Collider>([](Collider& collider) { collider.FindOwners(); });
}

void Body::OnDisable() {
    std::erase(Physics::Get().bodies, this);
    node->SetSmoothed(false);
    solid.Destroy();
    Halt();
}

void Body::Sync() {
    if (!simulated || node->Transform().Determinant() == 0) return solid.Destroy();
    // Mass is part of this because a rebuild leads to SpreadMass; drag and gravity scale are not,
    // as BeginStep passes them on every time.
    const Make wanted{type, mass, freezeX, freezeY, freezeRotation};
    if (!solid.Get() || made != wanted) return Rebuild(wanted);
    // The lock is tied to the spot where it was made, so it is made again at the new one.
    if (solid.Follow(*node)) HoldFrozenAxes();
}

void Body::Rebuild(const Make& make) {
    made = make;
    solid.Destroy();
    solid.Create(*node);
    solid.Get()->SetType(SOLVER_TYPES[static_cast<size_t>(type)]);
    solid.Get()->SetFixedRotation(freezeRotation);
    shapeHasChanged = true;
    HoldFrozenAxes();
}

void Body::HoldFrozenAxes() {
    DropJoint(axisLock);
    if (type != BodyType::Dynamic) return;
    b2Body* earth = Physics::Get().earth;
    // The pin holds the position but leaves the spin free. The rail does too, and allows travel
    // along its axis: freezeX gives an upright one, so only y can change.
    if (freezeX && freezeY) {
        b2RevoluteJointDef pin;
        pin.Initialize(earth, solid.Get(), solid.Get()->GetPosition());
        MakeJoint(axisLock, pin);
    } else if (freezeX || freezeY) {
        b2WheelJointDef rail;
        rail.Initialize(earth, solid.Get(), solid.Get()->GetPosition(), ToSolver(freezeX ? UP : RIGHT));
        MakeJoint(axisLock, rail);
    }
}

void Body::SpreadMass() {
    b2Body& body = *solid.Get();
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Scales the inertia of the shapes to the wanted mass: shapes of mass 4 and inertia 6 in a
    // body of mass 2 give 3. Without solid shapes, a mass of 2 gives 0.2.
    data.I = data.mass > 0 && data.I > 0 ? data.I * mass / data.mass : mass * SHAPELESS_INERTIA;
    data.mass = mass;
    body.SetMassData(&data);
}

void Body::BeginStep() {
    b2Body* body = solid.Get();
    if (!body) return;
    if (std::exchange(shapeHasChanged, false)) SpreadMass();

    if (freezeX) velocity.x = 0;
    if (freezeY) velocity.y = 0;
    if (freezeRotation) angularVelocity = 0;
    // A rider sinks with what it stands on, unless it is leaving upwards.
    if (carry.y < 0 && velocity.y <= 0) velocity.y = std::min(velocity.y, carry.y);

    body->SetLinearVelocity(ToSolver(moveTarget ? VelocityOfMove() : velocity + Vec2{carry.x, 0}));
    body->SetAngularVelocity(Radians(angularVelocity));
    // Gravity and damping would bend or shorten a move whose speed is worked out to cover the
    // distance in exactly one step.
    body->SetGravityScale(moveTarget ? 0 : gravityScale);
    body->SetLinearDamping(moveTarget ? 0 : drag);
    body->SetAngularDamping(angularDrag);
    if (!moveTarget) body->ApplyForceToCenter(ToSolver(force), false);
}

void Body::EndStep() {
    if (b2Body* body = solid.Get()) {
        if (!moveTarget) {
            const Vec2 reached = FromSolver(body->GetLinearVelocity());
            velocity = {WithoutCarry(reached.x, carry.x, velocity.x), reached.y};
        } else if (IsKinematic()) {
            // The solver limits speeds and rounds, but the body is to arrive exactly.
            body->SetTransform(ToSolver(*moveTarget), body->GetAngle());
        }
        angularVelocity = Degrees(body->GetAngularVelocity());
        solid.Lead(*node);
    }
    // Done even without a solver body, so that nothing asked for while it was off piles up.
    force = carry = {};
    moveTarget.reset();
}
