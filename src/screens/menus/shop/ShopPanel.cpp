/*
 * Runs the shop: tabs over one fixed set of cells, a hero who wears what is previewed, and the
 * action buttons below. ChangePage fills the cells through ActiveTab, and a preview then sets
 * currentButton, from which ShowActions derives every button. Anything that alters ownership or a
 * trial calls ActiveTab again so that the cells read their new state. Ads pay out later through
 * WatchAdForCurrent, which first brings the item's tab back. The cells are reused between tabs, so
 * a cell stands for an item only while that tab is filled in.
 */
#include "screens/menus/shop/ShopPanel.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/level/result/ResultPanelFail.h"
#include "screens/menus/catalogue/HeroSwordHandler.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/counters/CoinShopPanel.h"
#include "screens/menus/daily/DailyRewardPanel.h"
#include "screens/menus/home/Home.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/shop/ShopButton.h"
#include "screens/menus/spin/SpinPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int RANDOM_SKIN_PRICE = 20000;
constexpr int SKIN_WITH_STAR = 100;
constexpr std::string_view POSE = "sword/idle_sword";

// Such a skin carries its level number as its name; the other prizes come from the spin or the
// daily gift.
bool IsLevelSkin(const Item& item) {
    return item.type == Item::PRIZE_SKIN && !item.isSpin && !item.isDailyGift;
}

/// Its level is cleared, so that only an ad is missing.
bool IsEarned(const Item& item) {
    // The dereference relies on the check in OnLoad that the name is a number. A skin named "12"
    // is earned once the total of unlocked levels reaches 13.
    return IsLevelSkin(item) && *ParseInt(item.name) < PrefInfo::GetTotalUnlockedLevel();
}

std::string WayToWin(const Item& prize) {
    if (prize.isDailyGift) return Localization::Text("/Shop/DailyGiftOnly");
    if (prize.isSpin) return Localization::Text("/Shop/SpinOnly");
    return Localization::Format("/Shop/UnlockAt", prize.name);
}

}  // namespace

void ShopPanel::Describe(Schema<ShopPanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("itemList", &ShopPanel::itemList).Required("holder", &ShopPanel::holder);
    schema.Required("topBtns", &ShopPanel::topBtns).Required("topUnSelectBtns", &ShopPanel::topUnSelectBtns);
    schema.Required("blueAnim", &ShopPanel::blueAnim).Required("heroSwordHandler", &ShopPanel::heroSwordHandler);
    schema.Required("fairy1", &ShopPanel::fairy1).Required("purchaseSFX", &ShopPanel::purchaseSFX);
    schema.Required("buyBtn", &ShopPanel::buyBtn).Required("priceText", &ShopPanel::priceText);
    schema.Required("adBtn", &ShopPanel::adBtn).Required("adCountText", &ShopPanel::adCountText);
    schema.Required("playBtn", &ShopPanel::playBtn).Required("playText", &ShopPanel::playText);
    schema.Required("swordAdBtn", &ShopPanel::swordAdBtn).Required("selectedBtn", &ShopPanel::selectedBtn);
    schema.Required("tryBtn", &ShopPanel::tryBtn).Required("tryingBtn", &ShopPanel::tryingBtn);
    schema.Field("prices", &ShopPanel::prices);

    schema.Operation("SetUp", &ShopPanel::SetUp).Operation("ChangePage", &ShopPanel::ChangePage);
    schema.Operation("BuySelected", &ShopPanel::BuySelected).Operation("BuyRandom", &ShopPanel::BuyRandom);
    schema.Operation("BuySelectedSword", &ShopPanel::BuySelectedSword);
    schema.Operation("TryIt", &ShopPanel::TryIt).Operation("PlayNow", &ShopPanel::PlayNow);
}

void ShopPanel::OnLoad() {
    // The cells are collected once and no more are made later, which is why each tab is checked
    // against their number below.
    buttons = holder->node->GetAllInChildren<ShopButton>();
    blueAnim->RequireClips({POSE});
    for (const Item& item : itemList->skinList) {
        // The type serves as the index of a tab, so one outside the range would reach past the tab
        // buttons.
        Require(item.type >= 0 && item.type < Item::TYPE_COUNT, fmt::format("item {} has no tab", item.id));
        Require(!IsLevelSkin(item) || ParseInt(item.name), fmt::format("skin {} needs a level as its name", item.id));
    }
    for (int tab = 0; tab < Item::TYPE_COUNT; ++tab) {
        Require(itemList->Get(tab).size() <= buttons.size(), fmt::format("tab {} has more items than cells", tab));
    }
}

// Opening and closing

void ShopPanel::SetUp() {
    if (Home::Instance->isStarted) return;
    Show();
    // Opens on the tab that holds the worn skin.
    ChangePage(itemList->GetType(PrefInfo::GetCurrentSkin()));
    MasterControl::Instance->ShowBanner();
}

void ShopPanel::Close() {
    // Takes back the banner that SetUp has put up.
    MasterControl::Instance->HideBanner();
    Panel::Close();
}

void ShopPanel::Deactive() {
    Panel::Deactive();
    // While this flag is set, SetUp refuses to open the shop.
    Home::Instance->isStarted = false;
}

// The grid

void ShopPanel::ChangePage(int type) {
    for (int tab = 0; tab < Item::TYPE_COUNT; ++tab) {
        topBtns[tab]->SetActive(tab == type);
        topUnSelectBtns[tab]->SetActive(tab != type);
    }
    holder->ScrollToStart();
    // The cells must be filled before the preview, which looks for the worn item among them.
    // PreviewSkin uses the sword only to mark a cell, so the hero's sword is set separately at the
    // end.
    ActiveTab(type);
    PreviewSkin(PrefInfo::GetCurrentSkin(), PrefInfo::GetCurrentSword());
    heroSwordHandler->SetUp(PrefInfo::GetCurrentSword());
}

void ShopPanel::ActiveTab(int type) {
    Log::Info("TAB: {}", type);
    currentTab = type;
    // The old pointer may lead to a cell that now holds another item. It stays null if nothing in
    // this tab is equipped.
    currentButton = nullptr;
    const std::vector<const Item*> items = itemList->Get(type);
    shownCount = items.size();
    // Surplus cells are only hidden and keep the ids of an earlier tab, so lookups must keep to
    // the shown ones.
    for (size_t i = 0; i < buttons.size(); ++i) buttons[i]->node->SetActive(i < shownCount);
    for (size_t i = 0; i < shownCount; ++i) {
        buttons[i]->SetUp(items[i]->id, items[i]->UnlockType(), *items[i]);
        if (items[i]->IsCurrent()) currentButton = buttons[i];
    }
    ShowActions();
}

ShopButton* ShopPanel::ButtonOf(int id) const {
    const auto shown = ShownButtons();
    const auto found = std::ranges::find_if(shown, [id](const ShopButton* button) { return button->id == id; });
    // Null when the current tab does not hold the id, for example when the worn skin belongs to
    // another tab.
    return found == shown.end() ? nullptr : found->Get();
}

void ShopPanel::PreviewSkin(int skin, int sword) {
    Log::Info("PREVIEW SKIN {} {} {}", currentTab, skin, sword);
    Wardrobe::ShowSkin(*blueAnim, skin);
    blueAnim->Loop(0, POSE);
    fairy1->SetActive(skin == SKIN_WITH_STAR);
    // On the sword tab the cells carry sword ids, and a skin's id could match the wrong cell
    // there.
    MarkPreviewed(currentTab == Item::SWORD ? sword : skin);
}

void ShopPanel::PreviewSword(int sword) {
    heroSwordHandler->SetUp(sword);
    MarkPreviewed(sword);
}

void ShopPanel::MarkPreviewed(int id) {
    // May become null. Then no card is marked, and ShowActions offers nothing that needs a chosen
    // item.
    currentButton = ButtonOf(id);
    for (ShopButton* button : ShownButtons()) button->SetPreview(button == currentButton);
    ShowActions();
}

void ShopPanel::SetSelected(ShopButton& button) {
    if (!button.item->IsSword()) {
        if (button.isUnlocked) {
            Wardrobe::WearSkin(button.id);
            // Refreshes the unlocked state and the marks after the change of skin. The tab stays
            // the same, so the cell behind the reference keeps its item.
            ActiveTab(currentTab);
        }
        Wardrobe::ShowSkin(*blueAnim, button.id);
    }
    MarkPreviewed(button.id);
    // Must come last: MarkPreviewed redraws each plate from what is equipped, which would wipe out
    // this mark for a locked item.
    for (ShopButton* cell : ShownButtons()) cell->SetSelected(cell == &button);
}

// The buttons under the hero

void ShopPanel::ShowActions() {
    const Item* item = currentButton ? currentButton->item : nullptr;
    const bool isLocked = item && !currentButton->isUnlocked;
    // Needed beside isLocked because a cell on trial counts as unlocked.
    const bool isOnTrial = item && item->IsOnTrial();
    const bool isLockedPrize = isLocked && currentTab == Item::PRIZE_SKIN;
    const bool isEarned = isLockedPrize && IsEarned(*item);
    // A trial does not stop the count: the ads still lead to owning the skin.
    const bool countsAds = (isLocked || isOnTrial) && currentTab == Item::AD_SKIN;
    // Concerns the whole tab, since BuyRandom draws from all its locked cells and not from the
    // chosen one.
    const bool isAnyLocked =
        !std::ranges::all_of(ShownButtons(), [](const ShopButton* cell) { return cell->isUnlocked; });

    selectedBtn->SetActive(item && !isLocked && !isOnTrial && currentTab != Item::COIN_SKIN);
    adBtn->SetActive(countsAds || isEarned);
    playBtn->SetActive(isLockedPrize && !isEarned);
    buyBtn->SetActive(isAnyLocked && currentTab == Item::COIN_SKIN);
    swordAdBtn->SetActive(isLocked && currentTab == Item::SWORD);
    tryBtn->SetActive(isLocked && !isEarned && currentTab != Item::SWORD);
    tryingBtn->SetActive(isOnTrial);

    priceText->SetText(fmt::format("{}<sprite=0>", RANDOM_SKIN_PRICE));
    // This text and the next share a label but cannot clash, as one belongs to the ad tab and the
    // other to the prize tab.
    if (countsAds) adCountText->SetText(Localization::Format("/Shop/Ads", item->AdProgress()));
    if (isEarned) adCountText->SetText(Localization::Text("/Shop/GetIt"));
    if (isLockedPrize) playText->SetText(WayToWin(*item));
}

void ShopPanel::WatchAdForCurrent(void (ShopPanel::*reward)(ShopButton&)) {
    if (!currentButton) return;
    // The callback keeps the item and not the cell, because the player may change the tab while
    // the ad runs and the cell would then stand for something else.
    MasterControl::Instance->WatchAdFor(this, [this, reward, item = currentButton->item] {
        // Brings the item's own tab back, so that ButtonOf finds its cell.
        if (currentTab != item->type) ChangePage(item->type);
        (this->*reward)(*ButtonOf(item->id));
    });
}

void ShopPanel::CountAd(ShopButton& button) {
    const bool isPaidFor = button.item->CountAd();
    // Redraws the progress text through ShowActions. It comes before Give, which opens the reward
    // panel on top for a skin.
    SetSelected(button);
    if (isPaidFor) Give(button);
}

void ShopPanel::BuyRandom() {
    if (CoinManager::Instance->GetCoin() < RANDOM_SKIN_PRICE) return CoinShopPanel::Instance->SetUp();
    std::vector<ShopButton*> locked;
    // Cells on trial count as unlocked and are left out of the draw.
    std::ranges::copy_if(ShownButtons(), std::back_inserter(locked),
                         [](const ShopButton* cell) { return !cell->isUnlocked; });
    // Checked before the coins are taken, so a tab with nothing left costs nothing.
    if (locked.empty()) return MessagePanel::Instance->SetUp(Localization::Text("/Shop/AllUnlocked"));

    SoundManager::Instance->PlaySFX(purchaseSFX);
    CoinManager::Instance->AddCoin(-RANDOM_SKIN_PRICE);
    Give(*Random().Pick(locked));
    // Logs the count from before this purchase: with 4 stored it logs UNLOCK_SKIN_4 and stores 5.
    // TrialExpriredPanel takes its coin price from the same count.
    const int bought = Prefs::GetInt("BuyCount");
    AnalyticsManager::Instance->LogEvent(fmt::format("UNLOCK_SKIN_{}", bought));
    Prefs::SetInt("BuyCount", SaturatingAdd(bought, 1));
}

void ShopPanel::Give(ShopButton& button) {
    button.Unlock();
    // Refills the same tab, so the cell still holds this item when the next line reads it.
    ActiveTab(currentTab);
    if (!button.item->IsSword()) RewardPanel::Instance->SetUp_Notify(button.id);
}

void ShopPanel::StartTrial(ShopButton& button) {
    // Started first, so that the refreshed cell counts as unlocked. The skin itself stays locked,
    // by which RewardPanel knows not to award it when the notice is claimed.
    Wardrobe::StartTrial(button.id);
    ActiveTab(currentTab);
    // The shop leaves the back key's stack while it is still on top.
    Close();
    RewardPanel::Instance->SetUp_Notify(button.id);
    AnalyticsManager::Instance->LogEvent("Mone_Shop_TryIt_" + AnalyticsManager::GetLevel(button.id));
}

void ShopPanel::PlayNow() {
    if (!currentButton || currentButton->item->type != Item::PRIZE_SKIN) return;
    // Refers to the catalogue's item and not to the cell, so it does not depend on what closing
    // does to the grid.
    const Item& prize = *currentButton->item;
    Close();
    if (prize.isDailyGift) return DailyRewardPanel::Instance->SetUp();
    if (prize.isSpin) return SpinPanel::Instance->SetUp();
    // Only a level skin gets this far. The shop may have been opened over a level's result, which
    // must be gone before play starts from the home screen.
    if (ResultPanel::Instance->IsOpen()) ResultPanel::Instance->Close();
    if (ResultPanelFail::Instance->IsOpen()) ResultPanelFail::Instance->Close();
    Home::Instance->PlayNow();
}
