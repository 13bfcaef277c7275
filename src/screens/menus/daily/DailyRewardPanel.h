#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/device/DateTime.h"
#include "screens/menus/PrizeMenu.h"
#include "screens/menus/gifts/RewardData.h"

class Button;
class DailyRewardButton;

/// A row of prizes, of which the next can be claimed on each new day. After the last it stays finished.
class DailyRewardPanel : public PrizeMenu {
public:
    static inline Ref<DailyRewardPanel> Instance;

    static void Describe(Schema<DailyRewardPanel>& schema);

    static bool IsSameDay(DateTime a, DateTime b) { return a.Date() == b.Date(); }
    /// Nothing has been claimed today.
    static bool IsNewDay();
    /// A day of the row can be claimed today. After the last there is none.
    static bool IsClaimWaiting();

    void PostInit() override { Instance = this; }
    void SetUp();
    void Close() override;
    void Refresh();

    /// Claims today's prize, if there is one.
    void Claim();
    void OnClaim(DailyRewardButton& button);
    void X2Reward();
    /// Hands out a day's prize; with `isClaimed`, a second time.
    void Reward(const RewardData& currentResult, DailyRewardButton& button, bool isClaimed);
    void ShowMessage();

private:
    void OnLoad() override;

    void Pay(const RewardData& prize, DailyRewardButton& button);
    Routine DoGiveGrandBonus();

    std::vector<RewardData> rewardDatas;
    std::vector<Ref<DailyRewardButton>> buttons;
    Ref<Button> claimBtn;
    AudioClip winSFX;
    Ref<Node> heartIcon;

    Ref<DailyRewardButton> todayBtn;
    Ref<DailyRewardButton> lastButton;
};
