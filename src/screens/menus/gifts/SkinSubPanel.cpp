/*
 * Picks a random skin from the candidates a derived gift supplies, parades it and keeps it in
 * `skin` for that gift's Give.
 */
#include "screens/menus/gifts/SkinSubPanel.h"

#include "engine/animation/Rig.h"
#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"

void SkinSubPanel::Describe(Schema<SkinSubPanel>& schema) {
    schema.Required("blueAnim", &SkinSubPanel::blueAnim).Required("itemList", &SkinSubPanel::itemList);
    schema.Field("rewardSFX", &SkinSubPanel::rewardSFX);
}

void SkinSubPanel::OfferOneOf(std::vector<int> candidates) {
    std::erase(candidates, PrefInfo::GetTrialSkin());
    // This sets up the whole gift panel again with another page, which logs itself, so the return
    // must skip LogShown here.
    if (candidates.empty())
        return SpecialGiftPanel::Instance->SetUp(Random().Chance(0.5f) ? GiftType::Coin : GiftType::Heart);
    skin = Random().Pick(candidates);
    Wardrobe::Parade(*blueAnim, skin);
    LogShown();
}
