/*
 * Turns pictures, tiles and meshes into screen triangles, grouped in runs of one picture and one
 * clip. Each drawing method adds triangles through the current pen and then calls EndRun, which
 * claims all vertices past the last run; left unclaimed, they would go to the next picture.
 * AddTriangle is the only way into the vertex list and drops what cannot show. Begin comes first
 * in a frame, since it empties the list and resets the pen, whose clip the later tests rely on.
 */
#include "engine/graphics/DrawList.h"

namespace {

/// More copies than this are specks too small to see, and would take too long to draw.
constexpr float MOST_TILES = 10000;

uint8_t ToByte(float share) {
    // The order of arguments matters: with 0 first, `max` turns NaN into 0. Adding 0.5 rounds to
    // the nearest, so a share of 0.5 gives 128.
    return static_cast<uint8_t>(std::min(1.0f, std::max(0.0f, share)) * 255 + 0.5f);
}

float AreaOf(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the area, which does for a ratio or a test against zero.
    return std::abs(Cross(b - a, c - a));
}

/// Covers what rounding may move a corner by between a block's bounds and its triangles, in screen pixels.
constexpr float ROUNDING_MARGIN = 1;

}  // namespace

BlockMesh::BlockMesh(std::vector<Vertex> triangles) : triangles(std::move(triangles)) {
    const std::span<const Vertex> all(this->triangles);
    for (size_t first = 0; first + 3 <= all.size(); first += 3 * BLOCK) {
        // Dividing by 3 and multiplying again drops an unfinished last triangle: 100 vertices give
        // blocks of 96 and 3.
        const std::span<const Vertex> block = all.subspan(first, std::min(3 * BLOCK, all.size() / 3 * 3 - first));
        // Starting from a corner of the block, not from an empty rectangle, keeps the origin out
        // of the bounds.
        Rect rect{block[0].position, block[0].position};
        for (const Vertex& vertex : block) rect = rect.Including(vertex.position);
        bounds.push_back(rect);
    }
}

void DrawList::Begin(int screenWidth, int screenHeight) {
    width = screenWidth;
    height = screenHeight;
    runs.clear();
    vertices.clear();
    pen = {};
    pen.clip.max = {static_cast<float>(width), static_cast<float>(height)};
}

void DrawList::Quad(const Sprite& sprite, const Rect& area, Color color, const Rect& uv) {
    if (!sprite) return;
    AddQuad(pen.toScreen, area, uv, Pack(color));
    EndRun(sprite);
}

void DrawList::Place(const Sprite& sprite, const Affine& placement, Color color) {
    if (!sprite) return;
    AddQuad(pen.toScreen * placement, sprite.UnitBounds(), WHOLE_PICTURE, Pack(color));
    EndRun(sprite);
}

void DrawList::Sliced(const Sprite& sprite, const Rect& area, float pixelSize, Color color) {
    if (!sprite || area.Size().x <= 0 || area.Size().y <= 0) return;
    const auto [left, top, right, bottom] = sprite->slice;
    const Vec2 size = sprite->size;
    // Borders of 20 pixels in all on an area 10 units wide get at most 0.5 units to the pixel, so
    // they never cross. The small floor avoids dividing by zero for a picture without borders.
    const Vec2 border{std::min(pixelSize, area.Size().x / std::max(left + right, 1e-3f)),
                      std::min(pixelSize, area.Size().y / std::max(top + bottom, 1e-3f))};
    const std::array xs{area.min.x, area.min.x + left * border.x, area.max.x - right * border.x, area.max.x};
    // These run from the top down, to pair with `vs`, while the area's y points up.
    const std::array ys{area.max.y, area.max.y - top * border.y, area.min.y + bottom * border.y, area.min.y};
    const std::array us{0.0f, left / size.x, 1 - right / size.x, 1.0f};
    const std::array vs{0.0f, top / size.y, 1 - bottom / size.y, 1.0f};
    const PackedColor packed = Pack(color);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            AddQuad(pen.toScreen, {{xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}},
                    {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, packed);
        }
    }
    // The scale comes from the borders' pixel size, because the stretched middle would distort one
    // measured from the triangles.
    EndRun(sprite, pixelSize * PixelsPerUnit());
}

void DrawList::Tiled(const Sprite& sprite, const Rect& area, Vec2 cell, Vec2 offset, Color color) {
    const Vec2 count{area.Size().x / cell.x, area.Size().y / cell.y};
    // Written as a negated test so that NaN, as from an empty area with an empty cell, is refused
    // as well. The added 1 allows for the extra row and column that an offset brings in.
    if (!sprite || !(count.x > 0 && count.y > 0 && (count.x + 1) * (count.y + 1) < MOST_TILES)) return;

    // In cells from the top left, as the picture runs.
    const Vec2 start{offset.x - std::floor(offset.x), std::ceil(offset.y) - offset.y};
    const Vec2 end = start + count;
    auto pointAt = [&](float u, float v) {
        return Vec2{area.min.x + (u - start.x) * cell.x, area.max.y - (v - start.y) * cell.y};
    };
    const PackedColor packed = Pack(color);
    for (Vec2 tile; tile.y < end.y; ++tile.y) {
        for (tile.x = 0; tile.x < end.x; ++tile.x) {
            // Tiles at the edges are cut, and their uv with them: from 0.25 to 2.25, tile 0 shows
            // its part from 0.25 to 1 and tile 2 its first quarter.
            const Vec2 from{std::max(tile.x, start.x), std::max(tile.y, start.y)};
            const Vec2 to{std::min(tile.x + 1, end.x), std::min(tile.y + 1, end.y)};
            AddQuad(pen.toScreen, {pointAt(from.x, to.y), pointAt(to.x, from.y)}, {from - tile, to - tile}, packed);
        }
    }
    EndRun(sprite);
}

void DrawList::Mesh(const Sprite& sprite, std::span<const Vertex> triangles) {
    if (!sprite) return;
    AddTriangles(triangles);
    EndRun(sprite);
}

void DrawList::Mesh(const Sprite& sprite, const BlockMesh& mesh) {
    if (!sprite) return;
    const std::span<const Vertex> all(mesh.triangles);
    for (size_t block = 0; block < mesh.bounds.size(); ++block) {
        if (!MayShow(mesh.bounds[block])) continue;
        const size_t first = block * 3 * BlockMesh::BLOCK;
        // The last block may bring along one or two stray vertices, which AddTriangles passes
        // over.
        AddTriangles(all.subspan(first, std::min(3 * BlockMesh::BLOCK, all.size() - first)));
    }
    EndRun(sprite);
}

bool DrawList::MayShow(const Rect& bounds) const {
    return pen.toScreen.Bounds(bounds).Grown(ROUNDING_MARGIN).Overlaps(pen.clip);
}

float DrawList::PixelsPerUnit() const {
    // The determinant is the factor for areas, so its root is the one for lengths; scaling by 2
    // and 8 gives 4. It is negative when y is flipped, hence the `abs`.
    return std::sqrt(std::abs(pen.toScreen.Determinant()));
}

void DrawList::AddQuad(const Affine& toScreen, const Rect& area, const Rect& uv, PackedColor color) {
    // The picture's y runs down, so the top of the area takes the smaller v.
    const ScreenVertex topLeft{toScreen.Point({area.min.x, area.max.y}), uv.min, color};
    const ScreenVertex bottomRight{toScreen.Point({area.max.x, area.min.y}), uv.max, color};
    AddTriangle(topLeft, {toScreen.Point(area.max), {uv.max.x, uv.min.y}, color}, bottomRight);
    AddTriangle(topLeft, bottomRight, {toScreen.Point(area.min), {uv.min.x, uv.max.y}, color});
}

void DrawList::AddTriangle(const ScreenVertex& a, const ScreenVertex& b, const ScreenVertex& c) {
    const float area = AreaOf(a.position, b.position, c.position);
    if (area == 0 || !std::isfinite(area)) return;
    // All four channels must be 0. Additive colours have no alpha but still add light, so they
    // stay.
    if (a.color == PackedColor{} && b.color == PackedColor{} && c.color == PackedColor{}) return;
    // Only the triangle's bounds are tested, so one that passes a corner of the clip closely may
    // be kept without showing.
    if (!Rect{a.position, a.position}.Including(b.position).Including(c.position).Overlaps(pen.clip)) return;
    vertices.insert(vertices.end(), {a, b, c});
}

void DrawList::AddTriangles(std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    // Most meshes are of one colour, or of a few in runs, so each run's is packed once.
    Color color = triangles[0].color;
    PackedColor packed = Pack(color);
    const auto project = [&](const Vertex& vertex) {
        if (!(vertex.color == color)) {
            color = vertex.color;
            packed = Pack(color);
        }
        return ScreenVertex{pen.toScreen.Point(vertex.position), vertex.uv, packed};
    };
    for (size_t i = 2; i < triangles.size(); i += 3) {
        AddTriangle(project(triangles[i - 2]), project(triangles[i - 1]), project(triangles[i]));
    }
}

void DrawList::EndRun(const Sprite& sprite, float scale) {
    const size_t first = RunStart();
    // When every triangle was dropped there is no run to record.
    if (first < vertices.size()) runs.push_back({&*sprite, scale, pen.clip, first, vertices.size() - first});
}

void DrawList::EndRun(const Sprite& sprite) {
    float onScreen = 0;
    float inPicture = 0;
    for (size_t i = RunStart(); i < vertices.size(); i += 3) {
        onScreen += AreaOf(vertices[i].position, vertices[i + 1].position, vertices[i + 2].position);
        // The uv area times the picture's size is an area in picture pixels.
        inPicture += AreaOf(vertices[i].uv, vertices[i + 1].uv, vertices[i + 2].uv) * sprite->size.x * sprite->size.y;
    }
    // A picture of 100 by 100 pixels shown at 200 by 200 has four times the area, so the scale is
    // 2. With no picture area to divide by, it is 1.
    EndRun(sprite, inPicture > 0 ? std::sqrt(onScreen / inPicture) : 1);
}

PackedColor DrawList::Pack(Color color) const {
    const Color tinted = color * pen.tint;
    const float alpha = Clamp01(tinted.a);
    // Half-transparent white packs to 128 in each channel; additive blending keeps those colours
    // and sets only alpha to 0.
    return {ToByte(tinted.r * alpha), ToByte(tinted.g * alpha), ToByte(tinted.b * alpha),
            ToByte(pen.blend == Blend::Additive ? 0 : alpha)};
}
