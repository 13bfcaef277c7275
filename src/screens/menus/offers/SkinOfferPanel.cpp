/*
 * Holds what the trial offers share: one skin shown on a hero, and an ad that starts its trial. A
 * derived panel either lets OfferOneOf draw the skin or sets it itself, and then calls TryForAd.
 */
#include "screens/menus/offers/SkinOfferPanel.h"

#include "engine/animation/Rig.h"
#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

void SkinOfferPanel::Describe(Schema<SkinOfferPanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("blueAnim", &SkinOfferPanel::blueAnim).Required("itemList", &SkinOfferPanel::itemList);
}

bool SkinOfferPanel::OfferOneOf(const std::vector<int>& candidates, const std::string& event) {
    // Leaves before Show, so an empty list neither opens the panel nor logs the event.
    if (candidates.empty()) return false;
    Show();
    skin = Random().Pick(candidates);
    Wardrobe::Parade(*blueAnim, skin);
    AnalyticsManager::Instance->LogEvent(event);
    return true;
}

void SkinOfferPanel::TryForAd(const std::string& event) {
    // The event is copied, since the callback outlives the caller's reference.
    MasterControl::Instance->WatchAdFor(this, [this, event] {
        Wardrobe::StartTrial(skin);
        Close();
        AnalyticsManager::Instance->LogEvent(event);
    });
}
