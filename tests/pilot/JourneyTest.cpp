#include <map>

#include "engine/device/Prefs.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/UpgradeManager.h"
#include "support/GameTest.h"

namespace {

constexpr int LAST_LEVEL = 25;
/// A player reads a panel before he answers it, and by then all its buttons have come.
constexpr float READING_SECONDS = 1.5f;
constexpr int MOST_ANSWERS = 40;

/// What the player taps between two levels: the first button on offer that ends like one of these.
constexpr std::array ANSWERS{
    "RatePanel.RateNow",
    "RatePanel.SetStar",
    "RewardPanel.Claim",
    "NewChallengePanel.ContinueNormalMode",
    ".NoThank",
    ".Close",
    "RandomCrateButton.SelectBox",
    "UpgradePanel.OnUse",
    "ResultPanel.OpenCrates",
    "ResultPanel.Next",
    "ResultPanel.EndTutorials",
};

class JourneyTest : public GameTest {
protected:
    /// Watches the ads and answers the panels until that level is up.
    void GoOnTo(int level) {
        for (int i = 0; i < MOST_ANSWERS && !game.RunUntil([&] { return IsUp(level); }, READING_SECONDS); ++i) Answer();
        game.Await("the next level", [&] { return IsUp(level); });
    }

    std::map<std::string, int> taps;
    int interstitials = 0;

private:
    bool IsUp(int level) {
        const GameController& flow = *GameController::Instance;
        return flow.currentLevel == level && !flow.isLevelDone && LevelMap::Loaded() &&
               std::ranges::count(game.Buttons(), "OnScreenKeyHandler.OnRightDown") > 0;
    }

    void Answer() {
        if (game.CurrentAd()) {
            interstitials += game.CurrentAd() == AdFormat::Interstitial;
            return game.FinishAd();
        }
        std::vector<std::string> buttons = game.Buttons();
        if (!UpgradeManager::Instance->CanAfford()) std::erase(buttons, "UpgradePanel.OnUse");
        for (const char* answer : ANSWERS) {
            const auto button = std::ranges::find_if(buttons, [&](auto& name) { return name.ends_with(answer); });
            if (button == buttons.end()) continue;
            // Buttons that do the same, like the crates, take turns.
            return game.Tap(*button, 1 + taps[*button]++ % static_cast<int>(std::ranges::count(buttons, *button)));
        }
    }
};

}  // namespace

TEST_F(JourneyTest, AFreshInstallReachesLevel25ThroughTheRealButtons) {
    Play("launch\ntap Home.PlayNow\nwait 1");
    for (int level = 1; level < LAST_LEVEL; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        Play("solve");
        GoOnTo(level + 1);
    }
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(), LAST_LEVEL);
    EXPECT_GE(PrefInfo::GetPlayerRank(), 3);
    EXPECT_EQ(Prefs::GetInt("Rate"), 1);
    EXPECT_GT(interstitials, 0);
    EXPECT_GT(taps["UpgradePanel.OnUse"], 0);
    EXPECT_GT(taps["RandomCrateButton.SelectBox"], 0);
}
