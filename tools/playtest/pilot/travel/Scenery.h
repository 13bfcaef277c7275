#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

class Collider;
class Pilot;

/// The outlines of all that is solid in an area, as they stand now. Ground that is on the move is left out, unless the
/// hero is on it.
class Scenery {
public:
    struct Edge {
        float HeightAt(float x) const { return from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x); }

        Vec2 from;
        Vec2 to;
        const Collider* collider = nullptr;
        /// It holds only what comes from above.
        bool isOneWay = false;
    };

    Scenery(const Pilot& pilot, const Rect& area);

    /// The edges that a hero at `x` could touch, and more.
    std::span<const Edge> Near(float x) const;
    /// The floor straight under or over a point, within a foot's play: its height, and its collider for this frame.
    std::optional<float> HeightAt(Vec2 point) const;
    const Collider* FloorAt(Vec2 point) const;
    /// Whether there is floor for `width` on both sides.
    bool IsFirm(Vec2 feet, float width) const;

    const Rect area;

private:
    const Edge* EdgeAt(Vec2 point) const;
    void Add(const Collider& solid);

    /// One unit wide each.
    std::vector<std::vector<Edge>> columns;
};
