#pragma once

#include "engine/core/Math.h"

class Collider;

/// A touch between two solid colliders, as one of them feels it. Valid for the length of the call.
struct Collision {
    Collider& own;
    Collider& other;
    Vec2 point;
    /// Points away from `other`: up for a body that lands on it.
    Vec2 normal;
    /// How fast the two moved against each other before the touch slowed them.
    float relativeSpeed = 0;
    /// The largest impulse along the normal at any point of the touch in this step.
    float impulse = 0;
};
