/*
 * Reads optional angle limits from content, checks them at load, and builds the solver's revolute
 * joint when Joint calls TakeHold.
 */
#include "engine/physics/joints/HingeJoint.h"

#include "engine/content/Schema.h"
#include "engine/physics/Solver.h"

void HingeJoint::Limits::Describe(Schema<Limits>& schema) {
    schema.Required("min", &Limits::min).Required("max", &Limits::max);
}

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
    schema.Extends<Joint>().Order(ENGINE_ORDER).Field("limits", &HingeJoint::limits);
}

void HingeJoint::OnLoad() {
    Joint::OnLoad();
    Require(!limits || limits->min <= limits->max, "the limits are crossed");
}

void HingeJoint::TakeHold(End own, End other) {
    b2RevoluteJointDef hinge;
    hinge.Initialize(&other.body, &own.body, ToSolver(own.point));
    // Initialize derives both local anchors from the one point it is given, so body A's is
    // replaced here: the other end may lie elsewhere.
    hinge.localAnchorA = other.body.GetLocalPoint(ToSolver(other.point));
    if (limits) {
        hinge.enableLimit = true;
        hinge.lowerAngle = Radians(limits->min);
        hinge.upperAngle = Radians(limits->max);
    }
    MakeJoint(joint, hinge);
}
