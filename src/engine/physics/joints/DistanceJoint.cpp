/*
 * Ties two points together like a rope, slack while they are nearer than `length`.
 */
#include "engine/physics/joints/DistanceJoint.h"

#include "engine/content/Schema.h"
#include "engine/physics/Solver.h"

void DistanceJoint::Describe(Schema<DistanceJoint>& schema) {
    schema.Extends<Joint>().Order(ENGINE_ORDER).Field("length", &DistanceJoint::length);
}

void DistanceJoint::TakeHold(End own, End other) {
    b2DistanceJointDef tether;
    tether.Initialize(&other.body, &own.body, ToSolver(other.point), ToSolver(own.point));
    // Must follow `Initialize`, which sets all three lengths to the present distance.
    tether.minLength = 0;
    tether.length = tether.maxLength = length;
    MakeJoint(joint, tether);
}
