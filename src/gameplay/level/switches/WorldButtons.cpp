/*
 * Runs the bound actions of things touched in a level. Button2D acts on the touch itself;
 * Button2D2 opens a press in OnTouchDown, times it in OnFrame and closes it in OnTouchUp or
 * OnTouchLost, with isDown marking a press in progress.
 */
#include "gameplay/level/switches/WorldButtons.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "framework/flow/GameController.h"

namespace {

constexpr float LONGEST_CLICK = 0.3f;

}  // namespace

void SpriteButton::Describe(Schema<SpriteButton>& schema) {
    schema.Field("action", &SpriteButton::action);
}

void Button2D::Describe(Schema<Button2D>& schema) {
    schema.Field("callback", &Button2D::callback);
}

void Button2D::OnTouchDown() {
    if (!GameController::Instance->isLevelDone) callback.Invoke();
}

void Button2D2::Describe(Schema<Button2D2>& schema) {
    schema.Field("callback", &Button2D2::callback).Required("anim", &Button2D2::anim);
}

void Button2D2::OnTouchDown() {
    if (GameController::Instance->isLevelDone) return;
    anim->SetBool("isHolding", true);
    timer = 0;
    isDown = true;
}

void Button2D2::OnFrame() {
    if (isDown) timer += Time::Delta();
}

void Button2D2::OnTouchUp() {
    // A touch that began after the level was done never set isDown, so its release does nothing.
    if (!std::exchange(isDown, false)) return;
    anim->SetBool("isHolding", false);
    // A hold of 0.2 seconds also sets off "Click" and one of 0.5 does not; the callback runs for
    // both.
    if (timer < LONGEST_CLICK) anim->SetTrigger("Click");
    callback.Invoke();
}

void Button2D2::OnTouchLost() {
    if (std::exchange(isDown, false)) anim->SetBool("isHolding", false);
}
