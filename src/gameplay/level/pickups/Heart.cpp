/*
 * Rewards a collected heart pickup by sending hearts flying to the counter on screen, and adds the
 * lives on arrival.
 */
#include "gameplay/level/pickups/Heart.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/FlyEffect.h"
#include "framework/progress/HeartManager.h"
#include "screens/level/hud/GameUI.h"

namespace {

constexpr int HEARTS_GIVEN = 3;

}  // namespace

void Heart::Describe(Schema<Heart>& schema) {
    schema.Extends<AdPickup>().Required("sfxs", &Heart::sfxs).Field("collectSFX", &Heart::collectSFX);
}

void Heart::Grant() {
    SoundManager::Instance->PlaySFX(collectSFX);
    // The clip is chosen now and stored in the callback, which therefore needs nothing from the
    // pickup, whose node OnCollect has already switched off.
    const auto onArrival = [sfx = RandomClip(sfxs)] { AddHeart(sfx); };
    FlyEffect::Instance->SetUp(FlyEffect::HEARTS, *node, *GameUI::Instance->heartIconTransform, onArrival,
                               HEARTS_GIVEN);
}

void Heart::AddHeart(AudioClip sfx) {
    // Adds all the lives in a single call, not one for each flying heart.
    HeartManager::Instance->AddHeart(HEARTS_GIVEN);
    SoundManager::Instance->PlaySFX(sfx);
}
