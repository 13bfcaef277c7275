/*
 * Plays a label through Appear, Bob and Vanish in turn. Each stage waits on the style's tick and
 * picks up the scale and alpha that the one before it left.
 */
#include "framework/effects/text/PopUp.h"

#include "engine/core/Random.h"
#include "engine/ui/Label.h"

namespace {

constexpr float EASING = 0.25f;
constexpr float FADE_OUT_EASING = 0.2f;
constexpr float MARGIN = 0.02f;
constexpr float TREMBLE = 0.05f;
constexpr float BOB_DEPTH = 0.1f;
constexpr float SWOLLEN = 1.5f;

void EaseScale(Label& label, float target) {
    label.node->SetLocalScale(Lerp(label.node->LocalScale().x, target, EASING));
}

Routine Appear(Label& label, PopUp style) {
    label.color.a = 0;
    label.node->SetLocalScale(0);
    // Easing nears its goal without reaching it, hence the margin: alpha goes 0, 0.25, 0.44 and
    // passes 0.98 on the 14th step.
    while (label.color.a < 1 - MARGIN) {
        label.color = Lerp(label.color, style.color.WithAlpha(1), EASING);
        EaseScale(label, style.size);
        if (style.landing) {
            // A landing needs a carrier to move; TextEffect::Pop sets one.
            const Vec2 aim = *style.landing + CosmeticRandom().InUnitCircle() * TREMBLE;
            style.carrier->SetPosition(Lerp(style.carrier->Position(), aim, EASING));
        }
        co_await style.tick;
    }
}

Routine Bob(Label& label, PopUp style) {
    const float restScale = label.node->LocalScale().x;
    // 3 half waves over 90 ticks make a step of PI / 30, so the sine changes sign every 30 ticks.
    const float step = PI * static_cast<float>(style.halfWaves) / static_cast<float>(style.bobTicks);
    float target = 1;
    for (int i = 0; i < style.bobTicks; ++i) {
        EaseScale(label, target);
        target = restScale + std::sin(step * static_cast<float>(i)) * BOB_DEPTH;
        if (style.carrier) style.carrier->Translate(UP * style.drift);
        co_await style.tick;
    }
}

Routine Vanish(Label& label, Wait tick) {
    while (label.color.a > MARGIN) {
        label.color.a = Lerp(label.color.a, 0, FADE_OUT_EASING);
        EaseScale(label, SWOLLEN);
        co_await tick;
    }
    // The loop leaves up to 0.02 of alpha, which is cut here.
    label.color.a = 0;
}

}  // namespace

Routine PopUp::Play(Label& label, PopUp style) {
    co_await Appear(label, style);
    co_await Bob(label, style);
    co_await Vanish(label, style.tick);
}
