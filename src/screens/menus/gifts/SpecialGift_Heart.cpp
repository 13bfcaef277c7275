/*
 * Gives three hearts after the ad, but pays them from a callback of the flight instead of in Give
 * itself.
 */
#include "screens/menus/gifts/SpecialGift_Heart.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/FlyEffect.h"
#include "framework/progress/HeartManager.h"
#include "screens/level/hud/GameUI.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"

namespace {

constexpr int HEARTS = 3;

}  // namespace

void SpecialGift_Heart::Describe(Schema<SpecialGift_Heart>& schema) {
    using Self = SpecialGift_Heart;
    schema.Required("collectSFX", &Self::collectSFX).Required("heartSFX", &Self::heartSFX);
    schema.Required("heartTarget", &Self::heartTarget).Operation("OnClaimHeart", &Self::OnClaimHeart);
}

void SpecialGift_Heart::Give() {
    SoundManager::Instance->PlaySFX(collectSFX);
    EffectManager::Instance->Get(EffectType::PickupSparkle).Active(node->Position());

    Node* box = SpecialGiftPanel::Instance->giftBox;
    // The level's counter is the target if a box opened the gift or the level's interface is open;
    // otherwise it is the home screen's.
    Node& counter = box || GameUI::Instance->IsOpen() ? *GameUI::Instance->heartIconTransform : *heartTarget;
    // The sound is copied, so the callback needs nothing from this page, which is already closed.
    const auto pay = [sfx = heartSFX] {
        HeartManager::Instance->AddHeart(HEARTS);
        SoundManager::Instance->PlaySFX(sfx);
    };
    FlyEffect::Instance->SetUp(FlyEffect::HEARTS, box ? *box : *node, counter, pay, HEARTS);
}
