/*
 * Pays coins for a rewarded ad. `Collect` hands `Pay` to the ad service as the reward, and `Pay`
 * plays the sound and effects, credits the coins and logs the event.
 */
#include "screens/menus/counters/CoinIconAd.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/RewardEffect.h"
#include "framework/progress/CoinManager.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int COINS = 3000;
constexpr int FLYING_COINS = 10;
constexpr int COIN_COUNTER = 0;

}  // namespace

void CoinIconAd::Describe(Schema<CoinIconAd>& schema) {
    schema.Required("collectSFX", &CoinIconAd::collectSFX).Operation("Collect", &CoinIconAd::Collect);
}

void CoinIconAd::Collect() {
    // Nothing is credited here, so a tap alone gives no coins.
    MasterControl::Instance->WatchAdFor(this, &CoinIconAd::Pay);
}

void CoinIconAd::Pay() {
    SoundManager::Instance->PlaySFX(collectSFX);
    EffectManager::Instance->Get(EffectType::PickupSparkle).Active(node->Position());
    RewardEffect::Instance->SetUp(FLYING_COINS, *node, false, COIN_COUNTER, 0, RewardEffect::COIN);
    // The balance grows by the full 3000, while the flying coins number just 10.
    CoinManager::Instance->AddCoin(COINS);
    AnalyticsManager::Instance->LogEvent("REWARDAD_COINHOME");
}
