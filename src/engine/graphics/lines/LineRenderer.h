#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/lines/Ribbon.h"

/// A line through a list of points, plain or with a sprite along it.
class LineRenderer : public Drawable {
public:
    static void Describe(Schema<LineRenderer>& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool IsInWorldSpace() const override { return worldSpace; }

    std::vector<Vec2> points;
    /// Whether the points are places in the world, or in the node.
    bool worldSpace = true;
    /// Whether the last point is joined to the first.
    bool loop = false;
    float width = 0.1f;
    /// The same as `width` when not set.
    std::optional<float> endWidth;
    /// Multiplies `color` more and more toward the last point.
    Color endTint;
    Sprite sprite;
    /// Whether the sprite repeats, or is stretched over the line.
    bool tiled = true;
    /// In whole pictures. As it grows, a tiled sprite moves toward the first point.
    float textureOffset = 0;

private:
    std::vector<Ribbon::Point> path;
};
