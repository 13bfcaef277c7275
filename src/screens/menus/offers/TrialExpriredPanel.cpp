/*
 * Offers three ways on from an expired trial: pay coins, watch ads towards ownership, or watch one
 * ad for another trial. SetUp fixes the item, the skin and the price list that the button handlers
 * then use, so it has to come first. Both ways of buying end in Keep, which awards the skin and
 * hands over to RewardPanel.
 */
#include "screens/menus/offers/TrialExpriredPanel.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/counters/CoinShopPanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/shop/ShopPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float CLOSE_BUTTON_DELAY = 3;

}  // namespace

void TrialExpriredPanel::Describe(Schema<TrialExpriredPanel>& schema) {
    using Self = TrialExpriredPanel;
    schema.Extends<SkinOfferPanel>();
    schema.Required("iconImg", &Self::iconImg).Required("closeBtn", &Self::closeBtn);
    schema.Required("adButton", &Self::adButton).Required("adCountText", &Self::adCountText);
    schema.Required("coinBtn", &Self::coinBtn).Required("priceText", &Self::priceText);
    schema.Required("tryBtn", &Self::tryBtn).Required("tryBtn2", &Self::tryBtn2);
    schema.Operation("OnPurchaseCoin", &Self::OnPurchaseCoin).Operation("OnPurchaseAd", &Self::OnPurchaseAd);
    schema.Operation("OnTry", &Self::OnTry).Operation("NoThank", &Self::NoThank);
}

void TrialExpriredPanel::SetUp() {
    const Item* item = itemList->GetItemByID(PrefInfo::GetTrialSkin());
    // An id that is not in the catalogue leaves the panel closed and its fields untouched.
    if (!item) return;
    currentItem = item;
    skin = item->id;
    // Must be copied before the price text below, because CoinPrice reads this list.
    coinPrices = ShopPanel::Instane->prices;
    closeBtn->SetActive(false);
    // A call left from an earlier opening would bring the close button back too soon.
    CancelCall(&TrialExpriredPanel::ShowClose);
    CallLater(&TrialExpriredPanel::ShowClose, CLOSE_BUTTON_DELAY);

    iconImg->sprite = item->previewIcon;
    adCountText->SetText(item->AdProgress());
    priceText->SetText(fmt::format("{}<sprite=0>", CoinPrice()));
    adButton->SetActive(item->type == Item::AD_SKIN);
    coinBtn->SetActive(item->type == Item::COIN_SKIN);
    // Reads the two buttons set just above. A skin that is sold neither for ads nor for coins,
    // such as a prize skin, can only be tried again and gets the lone button.
    const bool canBeKept = adButton->IsActive() || coinBtn->IsActive();
    tryBtn->SetActive(canBeKept);
    tryBtn2->SetActive(!canBeKept);

    Show();
    Wardrobe::Parade(*blueAnim, skin);
}

int TrialExpriredPanel::CoinPrice() const {
    // The price rises with the number of purchases and stays at the last entry: with three prices,
    // a count of 1 takes the second and a count of 7 the third. The list must hold at least one
    // price.
    return coinPrices.at(std::clamp(Prefs::GetInt("BuyCount"), 0, static_cast<int>(coinPrices.size()) - 1));
}

void TrialExpriredPanel::OnPurchaseCoin() {
    // Read once, before the count goes up, so that the price checked is the price charged.
    const int price = CoinPrice();
    if (CoinManager::Instance->GetCoin() < price) return CoinShopPanel::Instance->SetUp();
    CoinManager::Instance->AddCoin(-price);
    AnalyticsManager::Instance->LogEvent("Mone_TrialExpired_" + AnalyticsManager::GetLevel(skin));
    // The count is shared with ShopPanel::BuyRandom, so a purchase in the shop moves the price
    // here too. At the largest int it stays put instead of wrapping round.
    Prefs::SetInt("BuyCount", SaturatingAdd(Prefs::GetInt("BuyCount"), 1));
    SoundManager::Instance->PlaySFX(SFX::purchase);
    Keep();
    AnalyticsManager::Instance->LogEvent("Mone_Endgame_ReTrial_Buy");
}

void TrialExpriredPanel::OnPurchaseAd() {
    MasterControl::Instance->WatchAdFor(this, &TrialExpriredPanel::CountAd);
}

void TrialExpriredPanel::CountAd() {
    // The item keeps the count of ads and tells whether this one completed the price. Until then
    // the panel stays open with the new progress.
    const bool isPaidFor = currentItem->CountAd();
    adCountText->SetText(currentItem->AdProgress());
    SoundManager::Instance->PlaySFX(SFX::purchase);
    if (isPaidFor) Keep();
}

void TrialExpriredPanel::Keep() {
    // The skin must be unlocked before the notice opens, as RewardPanel treats a locked one as
    // merely on trial.
    Wardrobe::AwardSkin(skin);
    // It leaves the back key's stack while it is still on top.
    Close();
    RewardPanel::Instance->SetUp_Notify(skin);
}

void TrialExpriredPanel::NoThank() {
    AnalyticsManager::Instance->LogEvent("Mone_Endgame_ReTrial_Nothank");
    Close();
}
