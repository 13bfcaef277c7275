/*
 * Pays a coin or heart prize by starting its animation and raising the balance in the same call,
 * so the balance never waits for the flight. A skin passes through without effect and has to be
 * handed out by the caller.
 */
#include "screens/menus/gifts/RewardData.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "framework/effects/FlyEffect.h"
#include "framework/effects/RewardEffect.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/HeartManager.h"

namespace {

constexpr int FLYING_COINS = 10;

}  // namespace

void RewardData::Describe(Schema<RewardData>& schema) {
    schema.Required("amount", &RewardData::amount).Field("currency", &RewardData::currency);
    schema.Required("icon", &RewardData::icon).Field("change", &RewardData::change);
}

std::string RewardData::AmountText() const {
    return fmt::format("+{}", amount);
}

void RewardData::Pay(const Delivery& delivery) const {
    if (currency == Currency::Gold) {
        // The number of flying coins is fixed: 500 coins and 5000 both send ten.
        RewardEffect::Instance->SetUp(FLYING_COINS, delivery.from, delivery.quick, delivery.coinCounter, 0,
                                      RewardEffect::COIN);
        CoinManager::Instance->AddCoin(amount);
    } else if (currency == Currency::Heart) {
        // One heart flies for each heart paid. The null callback leaves nothing to do on arrival,
        // since the next line pays.
        FlyEffect::Instance->SetUp(FlyEffect::HEARTS, delivery.from, delivery.heartCounter, nullptr, amount);
        HeartManager::Instance->AddHeart(amount);
    }
}
