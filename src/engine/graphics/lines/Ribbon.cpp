#include "engine/graphics/lines/Ribbon.h"

#include <utility>

namespace {

/// At a corner sharper than this cosine of the turn, a mitre would be a spike, so the two stretches end square.
constexpr float SHARPEST_MITRE = -0.35f;
constexpr float MOST_TILES = 2000;

/// A cut across the band. `side` leads from the path to the left edge of a band two units wide.
struct Rung {
    Vertex At(float distance, Vec2 uv, float opacity) const {
        return {point.position + side * distance, uv, point.color.WithAlpha(point.color.a * opacity)};
    }

    Ribbon::Point point;
    Vec2 side;
};

Rung Between(const Rung& from, const Rung& to, float t) {
    return {{Lerp(from.point.position, to.point.position, t), Lerp(from.point.width, to.point.width, t),
             Lerp(from.point.color, to.point.color, t)},
            Lerp(from.side, to.side, t)};
}

/// All that the pieces between two rungs may cover, fringes included.
Rect ReachOf(const Rung& from, const Rung& to, float pixel) {
    const float halfWidth = std::max({from.point.width, to.point.width, 0.0f}) / 2;
    const float sideways = std::max(from.side.Length(), to.side.Length()) * (halfWidth + pixel);
    return Rect{from.point.position, from.point.position}.Including(to.point.position).Grown(sideways);
}

Vec2 MitredSide(Vec2 direction, Vec2 neighbour) {
    const float turn = Dot(direction, neighbour);
    if (neighbour == Vec2{} || turn < SHARPEST_MITRE) return direction.Perpendicular();
    return (direction + neighbour).Perpendicular() / (1 + turn);
}

/// A core between two fringes that fade out over one pixel, showing the sprite from `startU` to `endU`.
void DrawPiece(DrawList& list, const Sprite& sprite, const Rung& from, const Rung& to, float startU, float endU) {
    const float pixel = 1 / list.PixelsPerUnit();
    auto across = [&](const Rung& rung, float u) {
        const float core = std::max(rung.point.width - pixel, 0.0f) / 2;
        const float opacity = Clamp01(rung.point.width / pixel);
        return std::array{rung.At(core + pixel, {u, 0}, 0), rung.At(core, {u, 0}, opacity),
                          rung.At(-core, {u, 1}, opacity), rung.At(-core - pixel, {u, 1}, 0)};
    };
    const std::array start = across(from, startU), end = across(to, endU);
    std::array<Vertex, 18> triangles;
    for (size_t i = 0; i < 3; ++i) {
        std::ranges::copy(std::array{start[i], end[i], end[i + 1], start[i], end[i + 1], start[i + 1]},
                          &triangles[6 * i]);
    }
    list.Mesh(sprite, triangles);
}

/// The sprite runs from `startU` to `endU`, and is cut wherever it begins anew.
void DrawTextured(DrawList& list, const Sprite& sprite, const Rung& from, const Rung& to, float startU, float endU) {
    if (!(endU > startU && endU - startU < MOST_TILES)) return;
    const float firstTile = std::floor(startU);
    startU -= firstTile;
    endU -= firstTile;
    for (float tile = 0; tile < endU; ++tile) {
        auto rungAt = [&](float u) { return Between(from, to, (u - startU) / (endU - startU)); };
        const float first = std::max(tile, startU), last = std::min(tile + 1, endU);
        DrawPiece(list, sprite, rungAt(first), rungAt(last), first - tile, last - tile);
    }
}

}  // namespace

void Ribbon::Draw(DrawList& list, std::span<const Point> path) const {
    const int count = static_cast<int>(path.size());
    if (count < 2) return;
    const int stretches = isClosed ? count : count - 1;
    auto pointAt = [&](int index) -> const Point& { return path[(index + count) % count]; };
    auto stretchAt = [&](int index) {
        const bool exists = isClosed || (index >= 0 && index < stretches);
        return exists ? pointAt(index + 1).position - pointAt(index).position : Vec2{};
    };

    float pictureLength = 0;
    if (sprite && isTiled) {
        pictureLength = path[0].width * sprite->size.x / sprite->size.y;
    } else if (sprite) {
        for (int i = 0; i < stretches; ++i) pictureLength += stretchAt(i).Length();
    }

    const float pixel = 1 / list.PixelsPerUnit();
    float u = isTiled ? textureOffset : 0;
    for (int i = 0; i < stretches; ++i) {
        const Vec2 direction = stretchAt(i).Normalized();
        if (direction == Vec2{}) continue;
        const Rung from{pointAt(i), MitredSide(direction, stretchAt(i - 1).Normalized())};
        const Rung to{pointAt(i + 1), MitredSide(direction, stretchAt(i + 1).Normalized())};
        const float startU = sprite ? std::exchange(u, u + stretchAt(i).Length() / pictureLength) : 0;
        if (!list.MayShow(ReachOf(from, to, pixel))) continue;
        if (sprite) {
            DrawTextured(list, sprite, from, to, startU, u);
        } else {
            DrawPiece(list, Sprite::White(), from, to, 0, 1);
        }
    }
}
