/*
 * Offers a locked coin skin and awards it after an ad. `SetUp` leaves the choice to the base panel
 * and returns its answer, while `Claim` hands `WatchAdFor` a callback that runs `OnClaim`.
 */
#include "screens/menus/offers/FreePurchaseSkinPanel.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "screens/menus/Fanfare.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

void FreePurchaseSkinPanel::Describe(Schema<FreePurchaseSkinPanel>& schema) {
    schema.Extends<SkinOfferPanel>().Required("rewardSFX", &FreePurchaseSkinPanel::rewardSFX);
    schema.Operation("Claim", &FreePurchaseSkinPanel::Claim).Operation("OnClaim", &FreePurchaseSkinPanel::OnClaim);
}

bool FreePurchaseSkinPanel::SetUp() {
    return OfferOneOf(itemList->LockedIds(Item::COIN_SKIN, true), "Mone_Endgame_GetFreeSkin");
}

void FreePurchaseSkinPanel::Claim() {
    MasterControl::Instance->WatchAdFor(this, [this] {
        OnClaim();
        // Logged here and not in `OnClaim`, so a direct call of that operation does not count as a
        // claim by ad.
        AnalyticsManager::Instance->LogEvent("Mone_Endgame_GetFreeSkin_Success");
    });
}

void FreePurchaseSkinPanel::OnClaim() {
    blueAnim->Loop(0, "wavehand");
    Wardrobe::AwardSkin(skin);
    PlayFanfare(rewardSFX);
    Close();
}
