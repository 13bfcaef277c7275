/*
 * Takes a panel through its states: off, showing, closing and off again. `Active` switches the
 * node on, `PlayClosing` only sets a flag and triggers the animation, and `Deactive` switches the
 * node off when that ends. `Init` must come first, because without the animator it finds, closing
 * skips the animation.
 */
#include "framework/panels/Panel.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/ui/controls/Blocker.h"
#include "framework/audio/SoundManager.h"
#include "framework/panels/BackButtonController.h"

namespace {

constexpr float POP_UP_VOLUME = 0.5f;

/// The loader's scene has panels, but neither sound nor a back key.
void PlayPopUp(SFX name) {
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(name, POP_UP_VOLUME);
}

}  // namespace

void Panel::Describe(Schema<Panel>& schema) {
    schema.Operation("Show", &Panel::Show)
        .Operation("Hide", &Panel::Hide)
        .Operation("Active", &Panel::Active)
        .Operation("Deactive", &Panel::Deactive)
        .Operation("Close", &Panel::Close)
        .Operation("OnBack", &Panel::OnBack);
}

void Panel::Init() {
    ani = node->Get<Animator>();
    PostInit();
}

void Panel::Show() {
    PlayPopUp(SFX::popUpOpen);
    Active();
}

void Panel::Active() {
    if (UsesBackKey() && BackButtonController::Instance) BackButtonController::Instance->Register(*this, overrideBack);
    // Opened again in mid-close, it starts over, or the rest of the closing animation would take it away.
    if (isClosing) node->SetActive(false);
    SetClosing(false);
    node->SetActive(true);
    // Holds for one opening only; the next one locks the back key in the usual way unless it is
    // set again.
    overrideBack = false;
}

void Panel::Hide() {
    TakeLeave();
    PlayClosing();
}

void Panel::TakeLeave() {
    PlayPopUp(SFX::popUpClose);
    if (BackButtonController::Instance) BackButtonController::Instance->UnRegister(*this);
}

void Panel::PlayClosing() {
    // A second call during the animation does not trigger it again.
    if (!IsOpen() || isClosing) return;
    // With no animation there is nothing to call `Deactive` later, so it happens here.
    if (!ani) return Deactive();
    SetClosing(true);
    ani->SetTrigger("Close");
}

void Panel::Deactive() {
    SetClosing(false);
    node->SetActive(false);
}

Routine Panel::UntilClosed() {
    // Holds a `Ref` instead of `this`, so the wait also ends if the panel is destroyed.
    return Until([panel = Ref(this)] { return !panel || !panel->IsOpen(); });
}

void Panel::SetClosing(bool value) {
    isClosing = value;
    // Keeps the node's blocker, if it has one, in step with the panel's own flag.
    if (auto* blocker = node->Get<Blocker>()) blocker->isClosing = value;
}
