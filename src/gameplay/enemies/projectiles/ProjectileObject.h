#pragma once

#include "engine/scene/Component.h"

/// Base of whatever a monster launches. Its owner keeps one and uses it again and again.
class ProjectileObject : public Component {
public:
    /// Sends it off from `pos` with the impulse `force`.
    virtual void Launch(Vec2 /*pos*/, Vec2 /*force*/) {}
    /// True while it is in flight.
    virtual bool IsActive() const { return node->IsActive(); }
};
