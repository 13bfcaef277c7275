/*
 * Moves the content along one axis by a scroll distance that drags change directly and that coasts
 * on when no finger is down. The late frame updates speed and distance, then places the content.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/content/Schema.h"
#include "engine/graphics/DrawQueue.h"
#include "engine/ui/layout/Box.h"

namespace {

constexpr float SPEED_PER_NOTCH = 8;
/// The share of a drag that still moves it once it is past an end.
constexpr float GIVE = 0.35f;
// Shares for each frame.
constexpr float SPEED_KEPT = 0.94f;
constexpr float SPEED_KEPT_PAST_END = 0.5f;
constexpr float SPRING_BACK = 0.2f;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    // After the layout that sizes its content.
    schema.Order(ENGINE_ORDER + 1);
    schema.Required("content", &ScrollView::content).Field("horizontal", &ScrollView::horizontal);
}

void ScrollView::ScrollToStart() {
    // The earlier position is reset too, or the jump would be taken for speed.
    scrolled = scrolledBefore = speed = 0;
}

void ScrollView::Drag(Vec2 worldOffset) {
    const float distance = Dot(node->Transform().Inverse().Direction(worldOffset), Forward());
    // A positive product means pulling further out: past an end, a drag of 10 moves it 3.5
    // outwards but the full 10 back.
    scrolled += distance * Overshoot() > 0 ? distance * GIVE : distance;
}

void ScrollView::Nudge(float notches) {
    speed -= notches * SPEED_PER_NOTCH;
}

float ScrollView::Overshoot() const {
    const Vec2 hidden = content->Size() - node->Get<Box>()->Size();
    // Signed, and zero within the range. With 300 hidden, 320 gives 20 and -15 gives -15; content
    // smaller than the view has a range of zero.
    return scrolled - Clamp(scrolled, 0, std::max(0.0f, horizontal ? hidden.x : hidden.y));
}

void ScrollView::Coast() {
    speed *= Overshoot() == 0 ? SPEED_KEPT : SPEED_KEPT_PAST_END;
    scrolled += speed;
    // An overshoot of 20 shrinks to 16 in one frame.
    scrolled -= Overshoot() * SPRING_BACK;
}

void ScrollView::OnLateFrame() {
    if (fingers > 0) {
        // Averaged with the speed so far, so that one uneven frame does not decide how it coasts
        // after release.
        speed = (speed + scrolled - scrolledBefore) / 2;
    } else {
        Coast();
    }
    scrolledBefore = scrolled;

    const Vec2 corner =
        AlignedCorner(content->Size(), node->Get<Box>()->Area(), horizontal ? Anchor::Left : Anchor::Top);
    content->MoveCornerTo(corner + Forward() * scrolled);
}

void ScrollView::OnGather(DrawQueue& queue) {
    queue.Clip(*node, node->Get<Box>()->Area());
}
