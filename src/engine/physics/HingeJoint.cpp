/*
 * Keeps a revolute joint in the solver for as long as both bodies are there to hold. Enabling only
 * puts the component on the list in `Physics`; `Sync` makes the joint, and tries again at each
 * call until it can. `Connect` and `OnDisable` drop it, and the solver's destruction listener may
 * null `joint` when a body goes.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"

void HingeJoint::Limits::Describe(Schema<Limits>& schema) {
    schema.Required("min", &Limits::min).Required("max", &Limits::max);
}

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
    schema.Order(ENGINE_ORDER)
        .Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("connectedAnchor", &HingeJoint::connectedAnchor)
        .Field("limits", &HingeJoint::limits);
}

void HingeJoint::Connect(Body* other) {
    connectedBody = other;
    isTiedToBody = other != nullptr;
    // `Sync` leaves an existing joint alone, so the old one must go for the new body to be taken
    // up.
    DropJoint(joint);
}

void HingeJoint::OnLoad() {
    Require(node->Get<Body>() != nullptr, "its node has no Body");
    Require(!limits || limits->min <= limits->max, "the limits are crossed");
    // Sets `isTiedToBody` for a body named in content.
    Connect(connectedBody);
}

void HingeJoint::OnEnable() {
    Physics::Get().joints.push_back(this);
}

void HingeJoint::OnDisable() {
    std::erase(Physics::Get().joints, this);
    DropJoint(joint);
}

void HingeJoint::Sync() {
    // A tie to a body that is gone must not turn into a tie to the world.
    if (joint || (isTiedToBody && !connectedBody)) return;
    if (!ownBody) ownBody = node->Get<Body>();
    b2Body* own = ownBody ? ownBody->solid.Get() : nullptr;
    b2Body* other = connectedBody ? connectedBody->solid.Get() : Physics::Get().earth;
    if (!own || !other || own == other) return;

    b2RevoluteJointDef hinge;
    // Takes the present angle between the two as zero, so limits of -30 and 45 count from this
    // pose.
    hinge.Initialize(other, own, ToSolver(node->Transform().Point(anchor)));
    if (connectedAnchor) {
        const Affine space = connectedBody ? connectedBody->node->Transform() : Affine{};
        // Replaces only the other body's anchor; if the two points lie apart, the solver pulls
        // them together.
        hinge.localAnchorA = other->GetLocalPoint(ToSolver(space.Point(*connectedAnchor)));
    }
    if (limits) {
        hinge.enableLimit = true;
        hinge.lowerAngle = Radians(limits->min);
        hinge.upperAngle = Radians(limits->max);
    }
    MakeJoint(joint, hinge);
}
