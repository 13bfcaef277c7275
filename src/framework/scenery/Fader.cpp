/*
 * Runs one fade at a time as a coroutine that drives the sprite's alpha along half a sine wave.
 * Fade claims isFading and starts DoFade, which releases it at the end. The sprite's node is
 * active only while a fade runs.
 */
#include "framework/scenery/Fader.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

// The step is per frame, not per second, so the fade in takes 13 frames and its duration follows
// the frame rate.
constexpr float ANGLE_PER_FRAME = PI / 25;
constexpr float HOLD_TIME = 0.1f;

}  // namespace

void Fader::Describe(Schema<Fader>& schema) {
    schema.Required("sr", &Fader::sr).Operation("Fade", &Fader::Fade);
}

void Fader::OnStart() {
    Instance = this;
    HideSprite();
}

void Fader::Fade() {
    // Tests and sets the flag in one go, so a second call cannot start another routine on the same
    // sprite.
    if (std::exchange(isFading, true)) return;
    sr->node->SetActive(true);
    Start(DoFade());
}

Routine Fader::DoFade() {
    float angle = 0;
    for (; angle < PI / 2; angle += ANGLE_PER_FRAME) {
        sr->color.a = std::sin(angle);
        co_await NextFrame();
    }
    // The last step of the loop stops just short of the peak, at 12/25 of PI.
    sr->color.a = 1;
    isFull = true;
    co_await Seconds(HOLD_TIME);
    isFull = false;
    // The angle carries on from the first loop, past PI / 2, where the sine falls again.
    for (; angle < PI; angle += ANGLE_PER_FRAME) {
        sr->color.a = std::sin(angle);
        co_await NextFrame();
    }
    isFading = false;
    HideSprite();
}

void Fader::HideSprite() {
    sr->color.a = 0;
    sr->node->SetActive(false);
}
