/*
 * Runs a row of daily prizes in which the stored streak serves both as the count of days claimed
 * and as the index of the next one. SetUp occupies the screen and calls Refresh, which picks
 * today's button. Claim passes the press to that button, and OnClaim hands out the prize, then
 * moves the time and the streak on and refreshes again. Skins go to their own panel, while coins
 * and hearts wait for the answer of a second panel before they are paid.
 */
#include "screens/menus/daily/DailyRewardPanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Localization.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/Fanfare.h"
#include "screens/menus/daily/CoinHeartRewardPanel.h"
#include "screens/menus/daily/DailyRewardButton.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int COIN_COUNTER = 5;

// The skin that ends the row, and what comes with it.
constexpr int GRAND_SKIN = 38;
constexpr int GRAND_COINS = 10000;
constexpr int GRAND_HEARTS = 10;

}  // namespace

void DailyRewardPanel::Describe(Schema<DailyRewardPanel>& schema) {
    using Self = DailyRewardPanel;
    schema.Extends<Panel>();
    schema.Required("rewardDatas", &Self::rewardDatas).Required("buttons", &Self::buttons);
    schema.Required("claimBtn", &Self::claimBtn)
        .Required("winSFX", &Self::winSFX)
        .Required("heartIcon", &Self::heartIcon);
    schema.Operation("SetUp", &Self::SetUp)
        .Operation("Claim", &Self::Claim)
        .Operation("ShowMessage", &Self::ShowMessage);
}

void DailyRewardPanel::OnLoad() {
    // Refresh reads both lists with the same index, so a button without a prize would read past
    // the end of `rewardDatas`.
    Require(rewardDatas.size() >= buttons.size(), "every day needs a prize");
}

bool DailyRewardPanel::IsNewDay() {
    // Compares calendar dates, not elapsed hours: after a claim at 23:50, a new day begins ten
    // minutes later.
    return !IsSameDay(DateTime::Now(), PrefInfo::GetLastRewardTime());
}

bool DailyRewardPanel::IsClaimWaiting() {
    // With seven buttons, streaks 0 to 6 point at a day and 7 means the row is finished. This
    // bound is also what keeps `buttons[streak]` in Refresh within range.
    return Instance && IsNewDay() && PrefInfo::GetDailyStreak() < std::ssize(Instance->buttons);
}

void DailyRewardPanel::SetUp() {
    if (!TryOccupy()) return;
    Refresh();
    Show();
    AnalyticsManager::Instance->LogEvent("DailyReward_Open");
    MasterControl::Instance->ShowBanner();
}

void DailyRewardPanel::Close() {
    MasterControl::Instance->HideBanner();
    Panel::Close();
}

void DailyRewardPanel::Refresh() {
    const int streak = PrefInfo::GetDailyStreak();
    todayBtn = IsClaimWaiting() ? buttons[streak] : nullptr;
    for (int i = 0; i < std::ssize(buttons); ++i) {
        // At a streak of 2, the buttons numbered 1 and 2 are behind the player and number 3 is
        // next. It equals `todayBtn` only if a claim is waiting, as otherwise that is null.
        buttons[i]->SetUp(rewardDatas[i], buttons[i] == todayBtn, i < streak, i == streak, i + 1);
    }
    claimBtn->SetUsable(todayBtn != nullptr);
}

void DailyRewardPanel::Claim() {
    if (todayBtn) todayBtn->OnClaim();
}

void DailyRewardPanel::OnClaim(DailyRewardButton& button) {
    lastButton = &button;
    PlayFanfare(winSFX);
    Reward(button.data, button, false);

    // Read before it is raised, so the event carries the streak at which the prize was claimed.
    const int streak = PrefInfo::GetDailyStreak();
    PrefInfo::SetNextRewardTime(DateTime::Now());
    AnalyticsManager::Instance->LogEvent("DailyReward_Day_" + AnalyticsManager::GetLevel(streak));
    PrefInfo::SetDailyStreak(streak + 1);
    Refresh();
}

void DailyRewardPanel::X2Reward() {
    if (!lastButton) return;
    // The day is copied into the callback, so a later change of `lastButton` can't switch the
    // prize while the ad runs.
    MasterControl::Instance->WatchAdFor(this, [this, day = lastButton] {
        PlayFanfare(winSFX);
        Reward(day->data, *day, true);
        AnalyticsManager::Instance->LogEvent("Mone_DailyGift_X2Reward");
    });
}

void DailyRewardPanel::Reward(const RewardData& currentResult, DailyRewardButton& button, bool isClaimed) {
    if (currentResult.IsSkin()) {
        RewardPanel::Instance->SetUp(currentResult.amount);
        // `amount` is an id only for skins, so this test must stay inside the branch: a prize of
        // 38 coins would match as well.
        if (currentResult.amount == GRAND_SKIN) Start(DoGiveGrandBonus());
        return;
    }
    if (isClaimed) return Pay(currentResult, button);

    const std::string currency(NameOf(currentResult.currency));
    AnalyticsManager::Instance->LogEvent("Mone_DailyGift_BonusGift_Open_" + currency);
    // Nothing has been paid yet at this point. The callback runs with its own copies, as the
    // references passed to Reward may be gone by then.
    CoinHeartRewardPanel::Instance->SetUp(
        currentResult, [this, currentResult, currency, day = Ref(&button)](bool isDoubled) {
            if (!isDoubled) return Pay(currentResult, *day);
            day->isClaimed = false;
            Refresh();
            AnalyticsManager::Instance->LogEvent("Mone_DailyGift_BonusGift_Claim_" + currency);
        });
}

void DailyRewardPanel::Pay(const RewardData& prize, DailyRewardButton& button) {
    // Hearts set out from the panel itself, anything else from the button of its day.
    Node& from = prize.currency == Currency::Heart ? *node : *button.node;
    prize.Pay({.from = from, .heartCounter = *heartIcon, .coinCounter = COIN_COUNTER, .quick = false});
}

Routine DailyRewardPanel::DoGiveGrandBonus() {
    // The bonus and its message wait until the panel with the skin has closed.
    co_await RewardPanel::Instance->UntilClosed();
    CoinManager::Instance->AddCoin(GRAND_COINS);
    HeartManager::Instance->AddHeart(GRAND_HEARTS);
    MessagePanel::Instance->SetUp(Localization::Text("/Prizes/GrandBonus"));
}

void DailyRewardPanel::ShowMessage() {
    MessagePanel::Instance->SetUp(Localization::Text("/Common/ComeBack"));
}
