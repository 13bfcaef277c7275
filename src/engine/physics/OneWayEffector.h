#pragma once

#include "engine/scene/Component.h"

/// While it is enabled, the colliders on and below its node hold only what comes down on their upper side.
/// What passes through them gets no contact calls.
class OneWayEffector final : public Component {
public:
    static void Describe(Schema<OneWayEffector>& schema);

    /// Whether a surface that faces along `normal` is part of the upper side.
    bool IsTop(Vec2 normal) const { return Dot(normal, node->Up()) >= std::cos(Radians(surfaceArc / 2)); }

private:
    /// Degrees, about the node's up direction.
    float surfaceArc = 120;
};
