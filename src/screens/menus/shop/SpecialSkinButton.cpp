/*
 * Runs one skin card: SetUp ties it to a catalogue item, Refresh turns that item's state into the
 * visible button, and ShowAd and Select change the state. Both end by refreshing the whole panel,
 * since a newly worn skin also changes the card of the previous one.
 */
#include "screens/menus/shop/SpecialSkinButton.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "screens/menus/catalogue/Item.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/shop/SpecialSkinPromotePanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

void SpecialSkinButton::Describe(Schema<SpecialSkinButton>& schema) {
    using Self = SpecialSkinButton;
    schema.Required("icon", &Self::icon).Required("adCountText", &Self::adCountText).Required("adBtn", &Self::adBtn);
    schema.Required("selectBtn", &Self::selectBtn).Required("selectedBtn", &Self::selectedBtn);
    schema.Required("comingSoonBtn", &Self::comingSoonBtn);
    schema.Operation("ShowAd", &Self::ShowAd).Operation("Select", &Self::Select);
}

void SpecialSkinButton::SetUp(const Item& skin) {
    item = &skin;
    icon->sprite = skin.icon;
    Refresh();
}

// Exactly one of the four buttons shows: an inactive item gives coming soon even if owned,
// otherwise an unowned one gives the ad, and an owned one gives select or selected.
void SpecialSkinButton::Refresh() {
    const bool isOwned = item->isActive && item->IsOwned();
    comingSoonBtn->SetActive(!item->isActive);
    adBtn->SetActive(item->isActive && !isOwned);
    selectBtn->SetActive(isOwned && !item->IsCurrent());
    selectedBtn->SetActive(isOwned && item->IsCurrent());
    adCountText->SetText(item->AdProgress());
}

void SpecialSkinButton::ShowAd() {
    MasterControl::Instance->WatchAdFor(this, [this] {
        item->CountAd();
        // Comes after the count, so the ad that completes the price unlocks the skin at once, and
        // before the refresh, so the cards show it.
        CheckUnlock();
        SpecialSkinPromotePanel::Instance->Refresh();
    });
}

void SpecialSkinButton::CheckUnlock() {
    if (!item->IsPaidInAds()) return;
    Wardrobe::AwardSkin(item->id);
    AnalyticsManager::Instance->LogEvent(fmt::format("SHOPSPECIAL_BUY_HERO_{}", item->id));
    SoundManager::Instance->PlaySFX(SFX::purchase);
    RewardPanel::Instance->SetUp_Notify(item->id);
}

void SpecialSkinButton::Select() {
    Wardrobe::WearSkin(item->id);
    SpecialSkinPromotePanel::Instance->Refresh();
}
