/*
 * Gives the coins once the ad has been watched. The balance rises at once in both cases; only the
 * effects differ, depending on whether a gift box opened the panel.
 */
#include "screens/menus/gifts/SpecialGift_Coin.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/RewardEffect.h"
#include "framework/progress/CoinManager.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"

namespace {

constexpr int COINS = 3000;
constexpr int FLYING_COINS = 10;
constexpr int COIN_COUNTER = 0;

}  // namespace

void SpecialGift_Coin::Describe(Schema<SpecialGift_Coin>& schema) {
    schema.Required("collectSFX", &SpecialGift_Coin::collectSFX)
        .Operation("OnClaimCoin", &SpecialGift_Coin::OnClaimCoin);
}

void SpecialGift_Coin::Give() {
    SoundManager::Instance->PlaySFX(collectSFX);
    EffectManager& effects = *EffectManager::Instance;
    // The box is still known here because ClaimForAd forgets it only after Give. With one, the
    // full 3000 appears as text at its place; without one, ten coins fly from this page.
    if (const Node* box = SpecialGiftPanel::Instance->giftBox) {
        effects.Get(EffectType::PickupSparkle).Active(box->Position());
        effects.Get(EffectType::AmountText).Active(box->Position(), COINS);
    } else {
        RewardEffect::Instance->SetUp(FLYING_COINS, *node, false, COIN_COUNTER, 0, RewardEffect::COIN);
    }
    effects.Get(EffectType::PickupSparkle).Active(node->Position());
    CoinManager::Instance->AddCoin(COINS);
}
