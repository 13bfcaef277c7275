/*
 * Turns each use of a lever into a hold or a release of its targets. They are gathered once, at
 * start; OnUse then flips the state, passes it on through TriggerableObject::Hold, and updates the
 * optional screen and the handle to match.
 */
#include "gameplay/level/switches/Lever.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float HANDLE_ANGLE = 45;
constexpr float SWING_TIME = 0.15f;
constexpr float SWING_EASING = 0.15f;
constexpr float FAN_TURN_PER_FRAME = 4;

}  // namespace

void LeverScreen::Describe(Schema<LeverScreen>& schema) {
    schema.Required("fan", &LeverScreen::fan).Required("on", &LeverScreen::on).Required("off", &LeverScreen::off);
}

void LeverScreen::SetActive(bool active) {
    Log::Info("{} {}", node->Parent()->name, active ? "True" : "False");
    isActive = active;
    on->node->SetActive(active);
    off->node->SetActive(!active);
}

void LeverScreen::OnFrame() {
    if (isActive) fan->Rotate(FAN_TURN_PER_FRAME);
}

void Lever::Describe(Schema<Lever>& schema) {
    schema.Extends<InteractObject>()
        .Field("type", &Lever::type)
        .Required("buttonTransform", &Lever::buttonTransform)
        .Field("onSFX", &Lever::onSFX)
        .Field("offSFX", &Lever::offSFX)
        .Field("leverScreen", &Lever::leverScreen)
        .Required("ps", &Lever::ps)
        .Field("isFan", &Lever::isFan);
}

void Lever::OnStart() {
    triggerListenners = TriggerableObject::WiredTo(*node, type);
    // WiredTo matches by colour alone. This keeps the fans for a fan lever and everything else for
    // a plain one.
    std::erase_if(triggerListenners, [this](const TriggerableObject* target) { return target->IsFan() != isFan; });
    UpdateScreen();
}

void Lever::Offer() {
    InteractObject::Offer();
    if (notice) ps->Play();
}

void Lever::Withdraw() {
    InteractObject::Withdraw();
    ps->Stop();
}

void Lever::OnUse() {
    lastDir = -lastDir;
    isTriggered = !isTriggered;
    SoundManager::Instance->PlaySFX(isTriggered ? onSFX : offSFX);
    TriggerableObject::Hold(triggerListenners, *node, isTriggered);
    UpdateScreen();
    // A swing still under way is stopped, or two routines would pull the handle towards opposite
    // angles.
    StopAllRoutines();
    Start(DoSwing(lastDir * HANDLE_ANGLE));
}

void Lever::UpdateScreen() {
    if (!leverScreen || triggerListenners.empty()) return;
    // The first target speaks for all. If its IsActive() is true, the screen shows on while the
    // lever is off, and off once it is on; if false, the reverse.
    leverScreen->SetActive(triggerListenners.front()->IsActive() != isTriggered);
}

Routine Lever::DoSwing(float angle) {
    // Each frame covers 15% of what is left: from -45 towards 45 the first step ends at -31.5.
    // Such steps fall short of the angle, so it is set outright after the loop.
    for (float left = SWING_TIME; left > 0; left -= Time::Delta()) {
        buttonTransform->SetLocalRotation(Lerp(buttonTransform->LocalRotation(), angle, SWING_EASING));
        co_await NextFrame();
    }
    buttonTransform->SetLocalRotation(angle);
}
