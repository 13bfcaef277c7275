/*
 * Keeps timed marks of where the node has been, oldest first, and draws them as ribbons.
 * OnLateFrame drops the marks that are too old and adds one when the node has moved far enough,
 * and Draw turns the age of each into width and tint.
 */
#include "engine/graphics/lines/TrailRenderer.h"

#include "engine/content/Schema.h"

namespace {

constexpr float SHORTEST_MOVE = 0.03f;
/// A longer move in one frame is a jump to another place, which leaves no streak.
constexpr float LONGEST_MOVE = 2;
constexpr float LONGEST_TIME = 10;

}  // namespace

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Extends<Drawable>()
        .Field("emitting", &TrailRenderer::emitting)
        .Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("endTint", &TrailRenderer::endTint)
        .Field("sprite", &TrailRenderer::sprite);
}

Rect TrailRenderer::Bounds() const {
    // Starting at the node gives a trail without marks a place too.
    Rect bounds = Rect::Around(node->Position(), {});
    for (const Mark& mark : marks) bounds = bounds.Including(mark.position);
    return bounds.Grown(std::max(width, endWidth));
}

void TrailRenderer::Draw(DrawList& list) {
    const Ribbon ribbon{sprite};
    path.clear();
    for (const Mark& mark : marks) {
        // A break ends the ribbon so far. A path of fewer than two points draws nothing, so the
        // first mark needs no special case.
        if (mark.isFirst) {
            ribbon.Draw(list, path);
            path.clear();
        }
        const float age = static_cast<float>(Time::Now() - mark.time) / time;
        path.push_back({mark.position, Lerp(width, endWidth, age), Lerp(WHITE, endTint, age)});
    }
    ribbon.Draw(list, path);
}

void TrailRenderer::OnCreate() {
    marks.reserve(static_cast<size_t>(Clamp(time, 0, LONGEST_TIME) * Time::FRAME_RATE) + 2);
    path.reserve(marks.capacity());
}

void TrailRenderer::OnLateFrame() {
    // Comes before the test of `emitting`, so that the streak still fades after it is switched
    // off.
    std::erase_if(marks, [&](const Mark& mark) { return Time::Now() - mark.time >= time; });
    const bool isResuming = !std::exchange(wasEmitting, emitting);
    if (!emitting) return;
    const Vec2 position = node->Position() + node->DrawOffset();
    // Without marks the move counts as a jump, so one is set at once.
    const float move = marks.empty() ? LONGEST_MOVE : Distance(marks.back().position, position);
    if (move >= SHORTEST_MOVE) marks.push_back({position, Time::Now(), isResuming || move >= LONGEST_MOVE});
}
