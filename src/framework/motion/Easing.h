#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// The game's way of sliding: a fixed fraction of the remaining way at every tick, until within a margin of the target.
/// The routines end there without snapping to it, or as soon as the node is gone.
struct Easing {
    float fraction;
    float margin = 0.02f;
    Wait tick{Wait::Kind::Frame};
};

Routine EasePosition(Ref<Node> node, Vec2 target, Easing easing);
Routine EaseLocalPosition(Ref<Node> node, Vec2 target, Easing easing);
Routine EaseLocalScale(Ref<Node> node, Vec2 target, Easing easing);

/// The scale of a node that pulses by `1 + sin(a) * depth`, with `a` growing by `anglePerTick`.
struct Pulse {
    /// Scales the node for this tick, and moves on to the next.
    void Advance(Node& node) {
        node.SetLocalScale(1 + std::sin(angle) * depth);
        angle += anglePerTick;
    }

    float depth;
    float anglePerTick;
    float angle = 0;
};
