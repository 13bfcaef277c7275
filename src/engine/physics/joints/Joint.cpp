/*
 * Keeps a solver joint in step with its component: enabling lists it with Physics, Sync makes the
 * joint once both solver bodies exist, and Connect or OnDisable drops it so that a later Sync can
 * make it anew.
 */
#include "engine/physics/joints/Joint.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"

void Joint::Describe(Schema<Joint>& schema) {
    schema.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("connectedAnchor", &Joint::connectedAnchor);
}

void Joint::Connect(Body* other) {
    connectedBody = other;
    isTiedToBody = other != nullptr;
    DropJoint(joint);
}

void Joint::OnLoad() {
    Require(node->Get<Body>() != nullptr, "its node has no Body");
    // Content fills the field directly, so this sets isTiedToBody to match it.
    Connect(connectedBody);
}

void Joint::OnEnable() {
    Physics::Get().joints.push_back(this);
}

void Joint::OnDisable() {
    std::erase(Physics::Get().joints, this);
    DropJoint(joint);
}

void Joint::Sync() {
    // A tied joint whose body is gone stops here; otherwise it would be pinned to the earth
    // instead.
    if (joint || (isTiedToBody && !connectedBody)) return;
    if (!ownBody) ownBody = node->Get<Body>();
    b2Body* own = ownBody ? ownBody->solid.Get() : nullptr;
    b2Body* other = connectedBody ? connectedBody->solid.Get() : Physics::Get().earth;
    if (!own || !other || own == other) return;

    const Vec2 point = node->Transform().Point(anchor);
    const Affine space = connectedBody ? connectedBody->node->Transform() : Affine{};
    TakeHold({*own, point}, {*other, connectedAnchor ? space.Point(*connectedAnchor) : point});
}
