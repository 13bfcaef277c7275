/*
 * Draws from the locked ad skins of the catalogue and leaves the opening, the ad and the trial to
 * SkinOfferPanel.
 */
#include "screens/menus/offers/SkinTrialPanel.h"

#include "engine/content/Schema.h"
#include "screens/menus/catalogue/ItemList.h"

void SkinTrialPanel::Describe(Schema<SkinTrialPanel>& schema) {
    schema.Extends<SkinOfferPanel>().Operation("OnTry", &SkinTrialPanel::OnTry);
}

bool SkinTrialPanel::SetUp() {
    return OfferOneOf(itemList->LockedIds(Item::AD_SKIN), "Mone_Endgame_TryNewSkin");
}
