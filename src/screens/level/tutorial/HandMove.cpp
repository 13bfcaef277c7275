/*
 * Repeats a drag from `a` to `b` from the moment the hand is enabled. In each round `DoLoop` puts
 * the hand at `a`, has `DoGlide` show it and move it, taps at `b`, and hides it by scaling it to 0
 * until the next glide.
 */
#include "screens/level/tutorial/HandMove.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"

namespace {

constexpr float HIDDEN_TIME = 0.5f;
constexpr float PRESS_TIME = 0.5f;
constexpr float FIRST_TAPPING_TIME = 0.5f;
constexpr float TAPPING_TIME = 0.8f;
constexpr float GLIDE_PER_FRAME = 0.09f;
constexpr float MARGIN = 0.02f;

}  // namespace

void HandMove::Describe(Schema<HandMove>& schema) {
    schema.Required("a", &HandMove::a).Required("b", &HandMove::b);
}

void HandMove::OnLoad() {
    anim = node->GetInChildren<Rig>();
    Require(anim != nullptr, "a moving hand needs a Rig");
    anim->RequireClips({"click3", "click_loop"});
}

bool HandMove::HasArrived() const {
    return Distance(node->LocalPosition(), b->LocalPosition()) <= MARGIN;
}

Routine HandMove::DoLoop() {
    // The first round taps for 0.5 seconds and each later one for 0.8.
    for (float tappingTime = FIRST_TAPPING_TIME;; tappingTime = TAPPING_TIME) {
        node->SetLocalPosition(a->LocalPosition());
        co_await Seconds(HIDDEN_TIME);
        if (!HasArrived()) co_await DoGlide();
        anim->Play(0, "click_loop");
        co_await Seconds(tappingTime);
        node->SetLocalScale(0);
    }
}

Routine HandMove::DoGlide() {
    node->SetLocalScale(1);
    anim->Play(0, "click3");
    co_await Seconds(PRESS_TIME);
    while (!HasArrived()) {
        // The step is per frame, not per second: a distance of 0.9 takes ten frames.
        node->SetLocalPosition(MoveTowards(node->LocalPosition(), b->LocalPosition(), GLIDE_PER_FRAME));
        co_await NextFrame();
    }
}
