/*
 * Presses and releases a group of buttons of one colour together. The button that is touched
 * changes its own state first and then passes the same collider to the others, whose handlers do
 * likewise. lastObj keeps the collider that pressed the group, and only its exit releases it.
 */
#include "gameplay/level/switches/LeverButton.h"

#include "engine/content/Schema.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "framework/audio/SoundManager.h"
#include "framework/motion/Easing.h"

namespace {

constexpr Vec2 CAP_DOWN{0, -0.4f};
constexpr Easing SLIDE{0.25f};

}  // namespace

void LeverButton::Describe(Schema<LeverButton>& schema) {
    schema.Field("type", &LeverButton::type)
        .Required("buttonTransform", &LeverButton::buttonTransform)
        .Field("pressSFX", &LeverButton::pressSFX)
        .Field("releaseSFX", &LeverButton::releaseSFX)
        .Required("bc", &LeverButton::bc)
        .Operation("ClearTrigger", &LeverButton::ClearTrigger);
}

void LeverButton::OnStart() {
    triggerListenners = TriggerableObject::WiredTo(*node, type);
    otherButtons = node->Parent()->GetAllInChildren<LeverButton>();
    std::erase_if(otherButtons, [this](const LeverButton* other) { return other == this || other->type != type; });
}

void LeverButton::OnTriggerEnter(Collider& other) {
    // isTriggered ends the mutual calls: a button that is already down returns when the others
    // call it back. A second body is ignored here as well.
    if (isTriggered || !node->IsActive() || !(other.HasTag("Hero") || other.HasTag("Box"))) return;
    SetPressed(&other);
    for (const Ref<LeverButton>& button : otherButtons) button->OnTriggerEnter(other);
}

void LeverButton::OnTriggerExit(Collider& other) {
    if (lastObj != &other || !node->IsActive()) return;
    // This clears lastObj before the others are called, so their calls back stop at the test
    // above.
    SetPressed(nullptr);
    ClearTrigger();
    for (const Ref<LeverButton>& button : otherButtons) button->OnTriggerExit(other);
}

void LeverButton::SetPressed(Collider* presser) {
    lastObj = presser;
    isTriggered = presser != nullptr;
    // Each button holds under its own node, so a target shared by several is let go only with the
    // last.
    TriggerableObject::Hold(triggerListenners, *node, isTriggered);
    StopAllRoutines();
    Start(EaseLocalPosition(buttonTransform, isTriggered ? CAP_DOWN : Vec2{}, SLIDE));
    SoundManager::Instance->PlaySFX(isTriggered ? pressSFX : releaseSFX);
}

void LeverButton::ClearTrigger() {
    bc->SetEnabled(false);
    bc->SetEnabled(true);
}
