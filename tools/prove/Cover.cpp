#include "prove/Cover.h"

#include "engine/graphics/Drawable.h"
#include "engine/ui/Canvas.h"
#include "screens/level/hud/GameUI.h"

namespace {

/// A picture this much of the screen dims it, and hides nothing.
constexpr float LARGEST_PART = 0.5f;
/// A box this much of the screen holds parts, and is not one.
constexpr float FULL_SCREEN = 0.9f;
/// A picture more transparent than this hides nothing.
constexpr float FAINTEST = 0.1f;
/// The share of what is on screen of an area that may lie behind the interface.
constexpr float MOST_HIDDEN = 0.5f;
/// A part that covers less than this of it takes no blame.
constexpr float LEAST_BLAME = 0.15f;

float AreaOf(const Rect& rect) {
    const Vec2 size = rect.Size();
    return std::max(size.x, 0.0f) * std::max(size.y, 0.0f);
}

Rect Overlap(const Rect& a, const Rect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool IsFullScreen(const Box& box, Vec2 canvas) {
    const Vec2 size = box.Size();
    return size.x >= canvas.x * FULL_SCREEN && size.y >= canvas.y * FULL_SCREEN;
}

/// The part of the interface that a picture belongs to: what lies on a box that spans the screen.
std::string PartOf(const Node& picture, Vec2 canvas) {
    const Node* part = &picture;
    for (const Node* above = part->Parent(); above; part = above, above = above->Parent()) {
        const Box* box = above->Get<Box>();
        if (box && IsFullScreen(*box, canvas)) break;
    }
    return part->name;
}

}  // namespace

Cover::Cover(const Shape& shape) {
    const GameUI* hud = GameUI::Instance;
    if (!hud || !hud->node->IsLive()) return;
    Canvas* canvas = hud->node->GetInParents<Canvas>();
    if (!canvas) return;

    const Vec2 size = canvas->Size();
    canvas->SetSize(shape.canvas);
    view = canvas->node->Transform().Bounds(canvas->Area());
    const float screen = AreaOf(view);
    hud->node->ForEach<Drawable>([&](const Drawable& picture) {
        if (!picture.IsRunning() || picture.color.a < FAINTEST) return;
        const Rect area = picture.WorldBounds();
        if (AreaOf(area) > screen * LARGEST_PART || !area.Overlaps(view)) return;
        const std::string name = PartOf(*picture.node, shape.canvas);
        const auto part = std::ranges::find(parts, name, &Part::name);
        if (part == parts.end()) {
            parts.push_back({name, area});
        } else {
            part->area = part->area.Including(area.min).Including(area.max);
        }
    });
    canvas->SetSize(size);
}

std::vector<std::string> Cover::Hiding(const Rect& area) const {
    const Rect seen = Overlap(area, view);
    const float shown = AreaOf(seen);
    if (shown <= 0) return {};
    float hidden = 0;
    std::vector<std::string> blamed;
    for (const Part& part : parts) {
        const float share = AreaOf(Overlap(seen, part.area)) / shown;
        hidden += share;
        if (share >= LEAST_BLAME) blamed.push_back(part.name);
    }
    return hidden >= MOST_HIDDEN ? blamed : std::vector<std::string>{};
}
