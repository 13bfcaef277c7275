/*
 * Takes in keys, then opens the bars and finishes the level. `OnKey` counts a key and sends it
 * flying from the HUD; on arrival `TurnLock` shows it in its lock and opens the prison if
 * `requireKey` has run out. `OnActivated` is the common way to `DoOpen`, and `Unlock` reaches it
 * without keys.
 */
#include "gameplay/level/doors/Prison.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/FlyEffect.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/PlayerManager.h"
#include "gameplay/level/doors/Gate.h"
#include "screens/level/hud/KeyPanel.h"

namespace {

constexpr int CHEERS = 5;
constexpr int SKIN_UNLOCK_TYPE = 0;

}  // namespace

void Prison::Describe(Schema<Prison>& schema) {
    schema.Field("requireKey", &Prison::requireKey)
        .Required("hostages", &Prison::hostages)
        .Required("doorTransform", &Prison::doorTransform)
        .Required("keys", &Prison::keys)
        .Field("openSFX", &Prison::openSFX)
        .Field("joySFX", &Prison::joySFX)
        .Field("keySFX", &Prison::keySFX)
        .Field("flySFX", &Prison::flySFX)
        .Field("unlockSFX", &Prison::unlockSFX)
        .Field("skinID", &Prison::skinID);
    schema.Operation("Unlock", &Prison::Unlock);
}

void Prison::OnLoad() {
    // Only the upper end is checked. At 0 or less, `OnKey` refuses each key, and the prison opens
    // through `OnActivated` or `Unlock`.
    Require(requireKey <= Key::ID_COUNT, "the prison asks for more keys than there are");
    hostages.front()->RequireSkins({HostageSkin()});
}

void Prison::OnCreate() {
    hostages.front()->SetSkin(HostageSkin());
}

void Prison::OnKey(int index) {
    if (requireKey <= 0) return;
    // Counted on departure, not on arrival, so a key too many is refused even while others are in
    // flight.
    --requireKey;
    // Remembers the lock for `ActiveKey` and `ActiveKey2`, which take no argument. `at` throws for
    // an index other than 0 or 1.
    temp.at(index) = index;
    SoundManager::Instance->PlaySFX(flySFX);
    KeyPanel::Instance->SetKey(index, false);
    const auto onArrival = [prison = Ref(this), index] {
        // Runs after the flight, so it tests that the prison is still there.
        if (prison) index == 0 ? prison->ActiveKey() : prison->ActiveKey2();
    };
    FlyEffect::Instance->SetUp(index, KeyPanel::Instance->GetTarget(index), *keys[index], onArrival, 1);
}

void Prison::TurnLock(int lock) {
    SoundManager::Instance->PlaySFX(keySFX);
    SoundManager::Instance->PlaySFX(unlockSFX);
    keys[lock]->SetActive(true);
    if (requireKey <= 0) OnActivated();
}

void Prison::OnActivated() {
    // Sets the flag and reads its old value in one go, so the opening starts once only.
    if (!std::exchange(isTriggered, true)) Start(DoOpen());
}

Routine Prison::DoOpen() {
    SoundManager::Instance->PlaySFX(joySFX);
    hostages.front()->Loop(0, "win" + std::to_string(CosmeticRandom().Range(1, CHEERS + 1)));
    PlayerManager::Instance->Joy();
    SoundManager::Instance->PlaySFX(openSFX);
    // The level goes on until the bars have finished sliding.
    co_await EaseLocalPosition(doorTransform, GATE_RAISED, GATE_EASING);

    // Noted before `Finish`, and only for a skin that is still locked.
    if (!PrefInfo::IsUnlocked(skinID, SKIN_UNLOCK_TYPE)) GameController::Instance->rescueID = skinID;
    LevelMap::Loaded()->Finish();
}
