/*
 * Keeps the heart count in memory, writes it to PrefInfo on a change and tells listeners. OnStart
 * must load the saved count before AddHeart runs, or the change would build on 0 and overwrite the
 * save. UseHeart goes through AddHeart, so spending raises both events too, with -1 for onAdded.
 */
#include "framework/progress/HeartManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "framework/flow/Controller.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"

void HeartManager::Describe(Schema<HeartManager>& schema) {
    schema.Field("levels", &HeartManager::levels).Field("refillRates", &HeartManager::refillRates);
}

void HeartManager::OnLoad() {
    // CheckRefillTime uses an index found in levels to read refillRates.
    Require(levels.size() == refillRates.size(), "every level needs its refill rate");
}

void HeartManager::OnStart() {
    currentHeart = PrefInfo::GetHeart();
}

void HeartManager::AddHeart(int amount) {
    currentHeart = std::min(SaturatingAdd(currentHeart, amount), MAX_HEART);
    PrefInfo::SetHeart(currentHeart);
    onUpdate.Raise(currentHeart);
    onAdded.Raise(amount);
}

void HeartManager::UseHeart() {
    if (currentHeart > 0) AddHeart(-1);
}

void HeartManager::CheckRefillTime() {
    const int cleared = Controller::Instance->GetMaxNormalLevel();
    // Takes the first entry that is not below the cleared level, so levels should ascend: with 5,
    // 10, 20 and 7 cleared, entry 1 is chosen. Past the last entry REFILL_TIME keeps its value.
    const auto tier = std::ranges::find_if(levels, [cleared](int level) { return level >= cleared; });
    if (tier != levels.end()) REFILL_TIME = refillRates[tier - levels.begin()];
    Log::Error("SET REFILL TIME: {} : {}", cleared, REFILL_TIME);
}
