/*
 * Gives three hearts for a rewarded ad. `Collect` passes `SendHearts` to the ad service, which
 * starts a flight of hearts from this node to the target. Adding the hearts is left to the
 * callback given to the flight.
 */
#include "screens/menus/counters/HeartIconAd.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/FlyEffect.h"
#include "framework/progress/HeartManager.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int HEARTS = 3;

}  // namespace

void HeartIconAd::Describe(Schema<HeartIconAd>& schema) {
    schema.Required("collectSFX", &HeartIconAd::collectSFX).Required("sfxs", &HeartIconAd::sfxs);
    schema.Required("target", &HeartIconAd::target).Operation("Collect", &HeartIconAd::Collect);
}

void HeartIconAd::Collect() {
    MasterControl::Instance->WatchAdFor(this, &HeartIconAd::SendHearts);
}

void HeartIconAd::SendHearts() {
    SoundManager::Instance->PlaySFX(collectSFX);
    EffectManager::Instance->Get(EffectType::PickupSparkle).Active(node->Position());
    // The sound is picked now and captured by value along with nothing else, so the callback does
    // not need this component to be alive when it runs.
    const auto pay = [sfx = CosmeticRandom().Pick(sfxs)] {
        HeartManager::Instance->AddHeart(HEARTS);
        SoundManager::Instance->PlaySFX(sfx);
    };
    FlyEffect::Instance->SetUp(FlyEffect::HEARTS, *node, *target, pay, HEARTS);
    AnalyticsManager::Instance->LogEvent("REWARDAD_HEARTHOME");
}
