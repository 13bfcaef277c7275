/*
 * Draws a sprite over the rectangle from Area, as one quad, sliced or tiled. Bounds uses the same
 * rectangle and flip, so the test for visibility fits what is drawn.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/content/Schema.h"

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Drawable>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("mode", &SpriteRenderer::mode)
        .Field("size", &SpriteRenderer::size)
        .Field("textureOffset", &SpriteRenderer::textureOffset);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite) return;
    // Mirrors about the node's origin, where the pivot lies.
    list.pen.toScreen = list.pen.toScreen * Flip();
    switch (mode) {
        case SpriteMode::Simple: return list.Quad(sprite, Area());
        case SpriteMode::Sliced: return list.Sliced(sprite, Area(), 1 / PIXELS_PER_UNIT);
        case SpriteMode::Tiled: return list.Tiled(sprite, Area(), sprite.UnitBounds().Size(), textureOffset);
    }
}

Rect SpriteRenderer::Area() const {
    if (!sprite) return {};
    const Rect own = sprite.UnitBounds();
    if (!size) return own;
    // Scaling both edges keeps the pivot's share: from -1 to 3, a width of 8 gives -2 to 6.
    const Vec2 stretch{size->x / own.Size().x, size->y / own.Size().y};
    return {own.min * stretch, own.max * stretch};
}
