/*
 * Shows one day of the daily reward and passes taps on to `DailyRewardPanel`. `SetUp` redraws the
 * whole day from its arguments. A claim sets `isClaimed` and tells the panel, and the next `SetUp`
 * uses up that flag to offer the doubling button. `OnFrame` pulses whatever can be tapped.
 */
#include "screens/menus/daily/DailyRewardButton.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Localization.h"
#include "screens/menus/daily/DailyRewardPanel.h"

void DailyRewardButton::Describe(Schema<DailyRewardButton>& schema) {
    using Self = DailyRewardButton;
    schema.Required("iconImg", &Self::iconImg).Required("rewardText", &Self::rewardText);
    schema.Required("dayText", &Self::dayText).Required("panelImg", &Self::panelImg);
    schema.Required("currentSprite", &Self::currentSprite).Required("lockSprite", &Self::lockSprite);
    schema.Required("unlockSprite", &Self::unlockSprite).Required("x2Sprite", &Self::x2Sprite);
    schema.Required("claimBtn", &Self::claimBtn).Required("claimButton", &Self::claimButton);
    schema.Field("x2Button", &Self::x2Button).Required("receiveMarkObj", &Self::receiveMarkObj);
    schema.Operation("OnClaim", &Self::OnClaim).Operation("OnDoubleReward", &Self::OnDoubleReward);
}

void DailyRewardButton::SetUp(const RewardData& data, bool canReiceved, bool didReceived, bool /*isToday*/, int day) {
    this->data = data;
    iconImg->sprite = data.icon;
    // The size comes from the sprite, so it is set after the swap.
    iconImg->SetNativeSize();
    rewardText->SetText(data.IsSkin() ? Localization::Text("/Common/FreeHeroText") : data.AmountText());
    dayText->SetText(fmt::format("{} {}", Localization::Text("/Common/DayText"), day));

    isPopUp = canReiceved;
    pulse.angle = 0;
    // The pulse may have left the node at another size, and a day that no longer pulses would keep
    // it.
    node->SetLocalScale(1);
    // Being claimable wins over having been claimed, and the mark below follows the same order.
    panelImg->sprite = canReiceved ? currentSprite : didReceived ? lockSprite : unlockSprite;
    receiveMarkObj->SetActive(didReceived && !canReiceved);
    claimBtn->interactable = canReiceved;
    claimButton->SetActive(canReiceved);

    if (!x2Button) return;
    x2Button->SetActive(false);
    // Clearing the flag while reading it makes the offer last for one `SetUp`. A skin is not
    // doubled.
    if (std::exchange(isClaimed, false) && !data.IsSkin()) OfferDoubling();
}

void DailyRewardButton::OfferDoubling() {
    x2Button->SetActive(true);
    // This sets the member, not the argument of `SetUp` with the same name.
    didReceived = true;
    // It replaces the sprite that `SetUp` chose, so the offer has to come after that choice.
    panelImg->sprite = x2Sprite;
}

void DailyRewardButton::OnFrame() {
    if (isPopUp) pulse.Advance(*node);
    // The flag is set only by `OfferDoubling`, which runs only when there is an `x2Button`.
    if (didReceived) pulse.Advance(*x2Button);
}

void DailyRewardButton::OnClaim() {
    if (!claimBtn->interactable) return;
    // Set before the panel is told, so that a `SetUp` made during that call already finds it.
    isClaimed = true;
    DailyRewardPanel::Instance->OnClaim(*this);
}

void DailyRewardButton::OnDoubleReward() {
    x2Button->SetActive(false);
    DailyRewardPanel::Instance->X2Reward();
}
