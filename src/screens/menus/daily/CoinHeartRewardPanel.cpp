/*
 * Shows one prize and settles who pays it. If the ad is watched, `Claim` pays the doubled prize
 * here and the panel closes itself a second later; otherwise the player closes it and the callback
 * leaves the plain prize to the caller. `isClaimed`, `isDoubled` and `prizeNumber` together keep a
 * prize from being paid twice.
 */
#include "screens/menus/daily/CoinHeartRewardPanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/MasterControl.h"

namespace {

constexpr float CLOSE_BUTTON_DELAY = 3;
constexpr float PAYING_TIME = 1;
constexpr int COIN_COUNTER = 6;

}  // namespace

void CoinHeartRewardPanel::Describe(Schema<CoinHeartRewardPanel>& schema) {
    using Self = CoinHeartRewardPanel;
    schema.Extends<Panel>();
    schema.Required("rewardText", &Self::rewardText).Required("bonusText", &Self::bonusText);
    schema.Required("icon", &Self::icon).Required("coinSprite", &Self::coinSprite);
    schema.Required("heartSprite", &Self::heartSprite).Required("heartTarget", &Self::heartTarget);
    schema.Required("closeBtn", &Self::closeBtn).Operation("ClaimBonus", &Self::ClaimBonus);
}

void CoinHeartRewardPanel::SetUp(const RewardData& rewardData, Callback callback) {
    this->rewardData = rewardData;
    this->callback = std::move(callback);
    isClaimed = isDoubled = false;
    ++prizeNumber;

    const bool isHearts = rewardData.currency == Currency::Heart;
    const char* suffix = isHearts ? "<sprite=1>" : "<sprite=0>";
    icon->sprite = isHearts ? heartSprite : coinSprite;
    rewardText->SetText(rewardData.AmountText() + suffix);
    bonusText->SetText(rewardData.Doubled().AmountText() + suffix);

    closeBtn->SetActive(false);
    // The close button appears after three seconds.
    CallLater(&CoinHeartRewardPanel::ShowClose, CLOSE_BUTTON_DELAY);
    Show();
    MasterControl::Instance->HideBanner();
}

void CoinHeartRewardPanel::ClaimBonus() {
    if (isDoubled) return;
    MasterControl::Instance->WatchAdFor(this, [this, prize = prizeNumber] {
        // The ad may end after its prize was closed or another was shown. If prize 4 started it
        // and prize 5 is up, nothing is paid.
        if (prize != prizeNumber || isClaimed) return;
        Claim();
        closeBtn->SetActive(false);
        // An ad that ends within the first three seconds would otherwise see the close button come
        // back while the prize is being paid.
        CancelCall(&CoinHeartRewardPanel::ShowClose);
        CallLater(&CoinHeartRewardPanel::DelayClose, PAYING_TIME);
    });
}

void CoinHeartRewardPanel::Claim() {
    // The exchange marks the prize as doubled in the same step as the test, so a second call pays
    // nothing.
    if (isClaimed || std::exchange(isDoubled, true)) return;
    rewardData.Doubled().Pay({*icon->node, *heartTarget, COIN_COUNTER});
}

void CoinHeartRewardPanel::Close() {
    // A delayed call left over from this prize could show the button or close the panel during the
    // next one.
    CancelAllCalls();
    // The flag is set before the callback runs, so closing again from within it does not call it
    // twice.
    if (!std::exchange(isClaimed, true)) callback(isDoubled);
    Panel::Close();
}
