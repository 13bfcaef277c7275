#pragma once

#include <optional>

#include "engine/graphics/Drawable.h"

enum class SpriteMode { Simple, Sliced, Tiled };
constexpr auto EnumNames(SpriteMode) {
    return std::array{"Simple", "Sliced", "Tiled"};
}

/// Shows a sprite with its pivot on the node, at 100 pixels to the unit.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    Rect Bounds() const override { return Flip().Bounds(Area()); }
    void Draw(DrawList& list) override;

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;
    /// How the sprite fills `size`.
    SpriteMode mode = SpriteMode::Simple;
    /// In units; the sprite's own when not set. The pivot keeps its share of the width and the height.
    std::optional<Vec2> size;
    /// For `Tiled`: in whole pictures. As it grows, the pattern moves left and down.
    Vec2 textureOffset;

private:
    Rect Area() const;
    Affine Flip() const { return {flipX ? LEFT : RIGHT, flipY ? DOWN : UP, {}}; }
};
