/*
 * Turns the points into a path with width and tint blended from first to last, and leaves the
 * drawing to Ribbon.
 */
#include "engine/graphics/lines/LineRenderer.h"

#include "engine/content/Schema.h"

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Extends<Drawable>()
        .Field("points", &LineRenderer::points)
        .Field("worldSpace", &LineRenderer::worldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("width", &LineRenderer::width)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("endTint", &LineRenderer::endTint)
        .Field("sprite", &LineRenderer::sprite)
        .Field("tiled", &LineRenderer::tiled);
}

Rect LineRenderer::Bounds() const {
    // A mitred corner reaches at most about 0.88 of the width from its point, so the full width
    // covers it.
    return Rect::Enclosing(points).Grown(std::max(width, endWidth.value_or(0)));
}

void LineRenderer::Draw(DrawList& list) {
    path.clear();
    for (Vec2 point : points) {
        // Three points give 0, 0.5 and 1. The lower limit avoids dividing by 0 for a single point.
        const float along = static_cast<float>(path.size()) / std::max(static_cast<float>(points.size()) - 1, 1.0f);
        path.push_back({point, Lerp(width, endWidth.value_or(width), along), Lerp(WHITE, endTint, along)});
    }
    Ribbon{sprite, tiled, textureOffset, loop}.Draw(list, path);
}
