/*
 * Runs one crate, from shut to opened. `SetUp` stores the prize and shuts the crate, and must come
 * before `SelectBox`, which asks the panel for leave, pays out and starts the reveal. `isOpened`
 * lets a crate open only once until the next `SetUp`.
 */
#include "screens/level/crates/RandomCrateButton.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/effects/RewardEffect.h"
#include "framework/motion/Easing.h"
#include "framework/progress/CoinManager.h"
#include "screens/level/crates/RandomCratePanel.h"

namespace {

constexpr float CRATE_SCALE = 0.46479f;
constexpr float REVEAL_DELAY = 1;
constexpr Easing REVEAL_EASING{0.35f};
constexpr int FLYING_COINS = 15;
constexpr int COIN_COUNTER = 0;

}  // namespace

void RandomCrateButton::Describe(Schema<RandomCrateButton>& schema) {
    using Self = RandomCrateButton;
    schema.Required("iconImg", &Self::iconImg).Required("descriptionText", &Self::descriptionText);
    schema.Required("iconTransform", &Self::iconTransform).Required("anim", &Self::anim).Required("ps", &Self::ps);
    schema.Required("lockObj", &Self::lockObj).Required("openObj", &Self::openObj);
    schema.Operation("SelectBox", &Self::SelectBox);
}

void RandomCrateButton::OnLoad() {
    // The same names are played below, so a renamed clip must be changed in both places.
    anim->RequireClips({"chest_close_idle", "open", "open_loop"});
}

void RandomCrateButton::SetUp(const PrizeInfo& prizeInfo) {
    info = prizeInfo;
    // Must come before `SetState`, which does nothing on an opened crate.
    isOpened = false;
    SetState(true);
    openObj->SetLocalScale(CRATE_SCALE);
    iconImg->SetEnabled(false);
    descriptionText->SetEnabled(false);
    iconTransform->SetLocalScale(0);
    anim->ClearTracks();
    anim->Loop(0, "chest_close_idle");
}

void RandomCrateButton::SetState(bool active) {
    // An opened crate keeps its look, whatever state it is given later.
    if (isOpened) return;
    lockObj->SetActive(!active);
    openObj->SetActive(active);
}

void RandomCrateButton::SelectBox() {
    // A refusal by the panel leaves the crate as it was.
    if (isOpened || !RandomCratePanel::Instance->OnSelect(*this)) return;
    // Must come before `isOpened` is set, or it would have no effect.
    SetState(true);
    isOpened = true;
    anim->PlayThenLoop(0, "open", "open_loop");

    iconImg->SetEnabled(true);
    iconImg->sprite = info.icon;
    // Follows the sprite, whose size it takes.
    iconImg->SetNativeSize();
    descriptionText->SetEnabled(true);
    descriptionText->SetText(std::to_string(info.id));
    if (info.type == PrizeType::Cash) {
        // The coins are added at once. The flying ones are for show and wait as long as the reveal
        // does.
        CoinManager::Instance->AddCoin(info.id);
        RewardEffect::Instance->SetUp(FLYING_COINS, *node, true, COIN_COUNTER, REVEAL_DELAY, RewardEffect::COIN);
    }
    Start(DoReveal());
    ps->Play();
}

// The crate shrinks away before the icon grows in its place, as each step waits for the one
// before. The scale is then set outright, so that it ends on the exact value.
Routine RandomCrateButton::DoReveal() {
    co_await Seconds(REVEAL_DELAY);
    co_await EaseLocalScale(openObj, {0, 0}, REVEAL_EASING);
    openObj->SetLocalScale(0);
    co_await EaseLocalScale(iconTransform, {1, 1}, REVEAL_EASING);
    iconTransform->SetLocalScale(1);
}
