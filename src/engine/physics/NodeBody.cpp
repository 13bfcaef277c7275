/*
 * Keeps a node and a solver body in step, in whichever direction the change came. `Follow`
 * compares the node, and `Lead` the body, with the poses stored by `Remember`. Both store again
 * after a change, so that neither takes the other's write for a new move.
 */
#include "engine/physics/NodeBody.h"

#include "engine/physics/Physics.h"
#include "engine/physics/Solver.h"

Affine NodeBody::FromWorld() const {
    const b2Transform& pose = body->GetTransform();
    // The inverse of a turn and a shift. For a body at (2, 0) turned by 90 degrees, the world's
    // (2, 1) becomes (1, 0).
    return {{pose.q.c, -pose.q.s}, {pose.q.s, pose.q.c}, -FromSolver(b2MulT(pose.q, pose.p))};
}

void NodeBody::Create(const Node& node) {
    b2BodyDef definition;
    definition.position = ToSolver(node.Position());
    definition.angle = Radians(node.Rotation());
    body = Physics::Get().world->CreateBody(&definition);
    Remember(node);
}

void NodeBody::Destroy() {
    // The solver destroys the body's fixtures and joints along with it, and tells the destruction
    // listener.
    if (body) body->GetWorld()->DestroyBody(body);
    body = nullptr;
}

bool NodeBody::Follow(const Node& node) {
    if (node.Position() == nodePosition && node.Rotation() == nodeRotation) return false;
    body->SetTransform(ToSolver(node.Position()), Radians(node.Rotation()));
    Remember(node);
    return true;
}

void NodeBody::Lead(Node& node) {
    const bool hasMoved = FromSolver(body->GetPosition()) != bodyPosition;
    const bool hasTurned = body->GetAngle() != bodyAngle;
    // One that stands still is left alone, so that it goes along with whatever moves its node's parent.
    if (!hasMoved && !hasTurned) return;
    node.SetPosition(FromSolver(body->GetPosition()));
    // A body that only slid leaves the rotation untouched by the conversion from radians.
    if (hasTurned) node.SetRotation(Degrees(body->GetAngle()));
    Remember(node);
}

void NodeBody::Remember(const Node& node) {
    // Reads both sides back instead of storing what was written, since the comparisons are exact
    // and conversions may round.
    nodePosition = node.Position();
    nodeRotation = node.Rotation();
    bodyPosition = FromSolver(body->GetPosition());
    bodyAngle = body->GetAngle();
}
