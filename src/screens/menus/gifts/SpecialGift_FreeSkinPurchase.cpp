/*
 * Offers a random locked coin skin and, after the ad, awards it with a notice and a fanfare. Give
 * relies on `skin`, which OfferOneOf sets only when it found a candidate.
 */
#include "screens/menus/gifts/SpecialGift_FreeSkinPurchase.h"

#include "engine/content/Schema.h"
#include "screens/menus/Fanfare.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/offers/RewardPanel.h"

void SpecialGift_FreeSkinPurchase::Describe(Schema<SpecialGift_FreeSkinPurchase>& schema) {
    schema.Extends<SkinSubPanel>().Operation("Claim", &SpecialGift_FreeSkinPurchase::Claim);
}

void SpecialGift_FreeSkinPurchase::SetUp() {
    OfferOneOf(itemList->LockedIds(Item::COIN_SKIN, true));
}

void SpecialGift_FreeSkinPurchase::Give() {
    Wardrobe::AwardSkin(skin);
    RewardPanel::Instance->SetUp_Notify(skin);
    PlayFanfare(rewardSFX);
}
