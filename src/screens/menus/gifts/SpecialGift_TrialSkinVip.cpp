/*
 * Offers a random locked ad skin and, after the ad, starts a trial of it and shows a notice. Give
 * uses the `skin` that OfferOneOf picked.
 */
#include "screens/menus/gifts/SpecialGift_TrialSkinVip.h"

#include "engine/content/Schema.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/offers/RewardPanel.h"

void SpecialGift_TrialSkinVip::Describe(Schema<SpecialGift_TrialSkinVip>& schema) {
    schema.Extends<SkinSubPanel>().Operation("OnTry", &SpecialGift_TrialSkinVip::OnTry);
}

void SpecialGift_TrialSkinVip::SetUp() {
    OfferOneOf(itemList->LockedIds(Item::AD_SKIN));
}

void SpecialGift_TrialSkinVip::Give() {
    Wardrobe::StartTrial(skin);
    RewardPanel::Instance->SetUp_Notify(skin);
}
