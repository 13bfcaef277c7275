#pragma once

#include <deque>

#include "engine/scene/Node.h"

class PlayerController;

/// An object of the level as a route sees it. It stands where its moving part is, if it has one.
class Thing {
public:
    explicit Thing(Node& object);

    /// Once a frame.
    void Look();
    bool HasBeenSeenMoving() const;

    /// False when it is switched off, dead or gone.
    bool IsOn() const;
    bool Harms(const PlayerController& hero) const;

    Vec2 Position() const { return trail.back(); }
    Vec2 Velocity() const;
    bool IsHeading(Vec2 direction) const;
    bool IsStill() const;
    /// The box around its solid colliders, or else around its triggers.
    Rect Bounds() const;
    /// The box around its triggers, or else around its solid colliders.
    Rect Area() const;

    Ref<Node> node;

private:
    Rect BoundsPreferring(bool triggers) const;

    Ref<Node> movingPart;
    /// Where it was in the last few frames, oldest first.
    std::deque<Vec2> trail;
};
