#pragma once

#include <span>

#include "engine/graphics/DrawList.h"

/// A band along a path, with mitred corners and smooth edges: what lines, trails and outlines are drawn as.
struct Ribbon {
    struct Point {
        Vec2 position;
        float width = 0;
        Color color;
    };

    void Draw(DrawList& list, std::span<const Point> path) const;

    /// Laid along the path from its left edge to its right. Without one the band is plain.
    Sprite sprite;
    /// Whether the sprite repeats in its own shape, or is stretched once over the whole path.
    bool isTiled = false;
    /// In whole pictures. As it grows, a tiled sprite moves toward the path's start.
    float textureOffset = 0;
    bool isClosed = false;
};
