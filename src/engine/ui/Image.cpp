/*
 * Works out where a sprite lies in its box and draws the filled share of it, as a sliced picture,
 * a plain quad or a fan of triangles. Drawing starts from the same bounds that are reported to
 * others.
 */
#include "engine/ui/Image.h"

#include "engine/content/Schema.h"
#include "engine/ui/layout/Box.h"

void Image::Describe(Schema<Image>& schema) {
    schema.Extends<Drawable>()
        .Field("sprite", &Image::sprite)
        .Field("fill", &Image::fill)
        .Field("radial", &Image::radial)
        .Field("stretch", &Image::stretch);
}

void Image::OnCreate() {
    box = node->Get<Box>();
}

void Image::SetNativeSize() {
    if (Box* own = node->Get<Box>(); own && sprite) own->SetSize(sprite->size);
}

Rect Image::Bounds() const {
    if (!sprite) return {};
    if (!box) return sprite.Bounds();
    if (stretch || IsSliced()) return box->Area();
    // A sprite of 50 by 50 in a box of 200 by 100 gets min(4, 2) = 2 and is drawn centred at 100
    // by 100.
    const float scale = std::min(box->Size().x / sprite->size.x, box->Size().y / sprite->size.y);
    return Rect::Around(box->Area().Centre(), sprite->size * scale);
}

void Image::Draw(DrawList& list) {
    if (!sprite || !(fill > 0)) return;
    const Rect area = Bounds();
    if (radial && fill < 1) return DrawSector(list, area);

    const Rect shown{area.min, {Lerp(area.min.x, area.max.x, fill), area.max.y}};
    if (IsSliced()) return list.Sliced(sprite, shown, BorderScale(area.Size()));
    // The texture is cut at the same share as the area, so a partial fill hides the rest instead
    // of squeezing the picture.
    list.Quad(sprite, shown, WHITE, {{0, 0}, {Clamp01(fill), 1}});
}

float Image::BorderScale(Vec2 size) const {
    // A picture that is sliced only across, like a ribbon or a bar, keeps the shape of its ends at any height.
    const float height = sprite->slice.top + sprite->slice.bottom;
    // Borders of 20 and 20 in a height of 30 shrink to 0.75; in a height of 80 they stay at 1.
    return height == 0 ? size.y / sprite->size.y : std::min(1.0f, size.y / height);
}

void Image::DrawSector(DrawList& list, const Rect& area) const {
    const auto vertexAt = [&](Vec2 offset) {
        return Vertex{area.Centre() + offset * area.Size() / 2, {(1 + offset.x) / 2, (1 - offset.y) / 2}, WHITE};
    };
    const auto onEdge = [&](float turned) {
        const Vec2 way = Vec2::FromAngle(90 - turned);
        // Dividing by the larger part moves the point from the circle out to the edge of the
        // square.
        return vertexAt(way / std::max(std::abs(way.x), std::abs(way.y)));
    };
    const float end = fill * 360;
    // Steps of 45 degrees put a vertex on every corner passed. A fill of 0.3 ends at 108 and gives
    // 0 to 45, 45 to 90 and 90 to 108.
    for (float from = 0; from < end; from += 45) {
        list.Mesh(sprite, std::array{vertexAt({}), onEdge(from), onEdge(std::min(from + 45, end))});
    }
}
