/*
 * Shows one achievement at its next step and pays for that step when it is claimed. `SetUp` copies
 * the saved progress and level into the row, and `DoFill` then runs the number and the bar up to
 * that progress. `Claim` pays, saves the new level and calls `SetUp` again, which moves the row on
 * to the next step. `MOST_GEMS` decides both the icon beside the reward and the currency paid, so
 * the two agree.
 */
#include "screens/menus/achievements/AchievementRow.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/RewardEffect.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/achievements/AchievementData.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

/// A greater reward is one of coins.
constexpr int MOST_GEMS = 10;
constexpr int FLYING_COINS = 10;
constexpr int GEM_COUNTER = 3;
constexpr int COIN_COUNTER = 4;

constexpr float FILL_DELAY = 0.2f;
// The share of the gap that is left after each frame: towards 100 the count goes 0, 15, 27.75.
constexpr double GAP_KEPT = 0.85;

}  // namespace

void AchievementRow::Describe(Schema<AchievementRow>& schema) {
    using Self = AchievementRow;
    schema.Required("titleText", &Self::titleText).Required("rewardText", &Self::rewardText);
    schema.Required("progressText", &Self::progressText).Required("progressBar", &Self::progressBar);
    schema.Required("claimBtnImg", &Self::claimBtnImg).Required("iconImg", &Self::iconImg);
    schema.Required("activeSprite", &Self::activeSprite).Required("deactiveSprite", &Self::deactiveSprite);
    schema.Required("noticeObj", &Self::noticeObj).Operation("Claim", &Self::Claim);
}

void AchievementRow::SetUp(const AchievementData& data) {
    this->data = &data;
    id = data.id;
    progress = PrefInfo::GetAchivementProgress(id);
    level = PrefInfo::GetAchivementLevel(id);
    canReceive = data.CanClaim();

    // A fill left from an earlier `SetUp` would go on writing its old count and target over the
    // new ones.
    StopAllRoutines();
    if (level < AchievementData::STEPS) {
        Log::Info("{} {}", id, titleText->Text());
        titleText->SetText(data.Title(std::to_string(data.targets[level])));
        Start(DoFill(progress, data.targets[level]));
    } else {
        // Every step is claimed. The level goes back to the last index so that `rewards[level]`
        // below stays in range. `canReceive` is already false, so that last step cannot be paid
        // again.
        level = AchievementData::STEPS - 1;
        titleText->SetText(data.Title("???"));
        progressText->SetText(fmt::format("{}/???", progress));
        progressBar->fill = 1;
    }

    const int reward = data.rewards[level];
    // A reward of 10 gets sprite 3, and one of 11 gets sprite 0.
    rewardText->SetText(fmt::format("{} <sprite={}>", reward, reward <= MOST_GEMS ? 3 : 0));
    claimBtnImg->sprite = canReceive ? activeSprite : deactiveSprite;
    noticeObj->SetActive(canReceive);
    iconImg->sprite = data.icon;
}

// The count closes a part of the gap in each frame. Shown to the nearest whole number, it ends on the saved progress
// as soon as it would show it, and does not linger one short of it while the bar looks full.
Routine AchievementRow::DoFill(int to, int target) {
    ShowProgress(0, target);
    co_await Seconds(FILL_DELAY);
    for (double count = 0; std::lround(count) < to; count = to + (count - to) * GAP_KEPT) {
        ShowProgress(count, target);
        co_await NextFrame();
    }
    ShowProgress(to, target);
}

void AchievementRow::ShowProgress(double count, int target) {
    progressText->SetText(fmt::format("{}/{}", std::lround(count), target));
    // The comparison also covers a target of 0, which would otherwise be divided by.
    progressBar->fill = count >= target ? 1 : static_cast<float>(count / target);
}

void AchievementRow::Claim() {
    if (!canReceive) return SoundManager::Instance->PlaySFX(SFX::wrong);
    // `level` is still the claimed step here and in the event below; `SetUp` changes it.
    Pay(data->rewards[level]);
    AnalyticsManager::Instance->LogEvent(fmt::format("Achievement_Claim_{}_{}", id, AnalyticsManager::GetLevel(level)));
    // Saved before `SetUp`, which reads the level back. In the other order the row would stay on
    // the paid step and offer it again.
    PrefInfo::SetAchivementLevel(id, level + 1);
    SetUp(*data);
    SoundManager::Instance->PlaySFX(SFX::correct);
    EffectManager::Instance->PlayFireWork2();
}

void AchievementRow::Pay(int reward) {
    if (reward > MOST_GEMS) {
        CoinManager::Instance->AddCoin(reward);
        // The effect gets a fixed 10 for coins, whatever the reward, but the reward itself for
        // gems, which is at most 10.
        RewardEffect::Instance->SetUp(FLYING_COINS, *claimBtnImg->node, true, COIN_COUNTER, 0, RewardEffect::COIN);
    } else {
        CoinManager::Instance->AddGem(reward);
        RewardEffect::Instance->SetUp(reward, *claimBtnImg->node, true, GEM_COUNTER, 0, RewardEffect::GEM);
    }
}
