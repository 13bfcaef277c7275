/*
 * Plays short scripts against a whole game and checks how saved values become coins, gems, hearts,
 * ranks and open levels. A script sets stored values with `pref` before `launch`, so the managers
 * start from them. The tests then read the managers, the values behind PrefInfo or the reported
 * events. A second launch in the same test finds what the first one stored.
 */
#include <climits>

#include "engine/device/Prefs.h"
#include "framework/flow/Controller.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/UpgradeManager.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class ProgressTest : public GameTest {};

TEST_F(ProgressTest, OnlyANewPlayersLaunchesAreCounted) {
    Play("launch\nwait 3\nnetwork off\nlaunch\nwait 3");
    EXPECT_THAT(Events(), IsSupersetOf({"Count_Session_001", "Count_InternetConnected_001", "Count_Session_002"}));
    EXPECT_THAT(Events(), Not(Contains("Count_InternetConnected_002")));
    // The stored number is the next session's: two launches report 001 and 002 and leave 3.
    EXPECT_EQ(Prefs::GetInt("CountSession"), 3);
}

TEST_F(ProgressTest, AnOldSaveGetsAGemForEachClearedLevelOnce) {
    Play("pref TotalUnlockedLevel_Block 8\nlaunch\npref TotalUnlockedLevel_Block 20\nlaunch\nwait 3");
    // Eight unlocked levels mean seven cleared. The second launch, with 20 unlocked, adds nothing.
    EXPECT_EQ(CoinManager::Instance->GetGem(), 7);
    EXPECT_THAT(Events(), Not(Contains("Count_Session_001")));
}

TEST_F(ProgressTest, DamagedValuesReadAsMissing) {
    Play(R"(clock 2026-03-05 09:00:00
            pref Stats_1_Block "x"
            pref Stats_2_Block 31
            pref Heart -4
            pref Coin "many"
            pref LastSpinTime "soon"
            pref LastRewardTime "2026-02-30"
            launch)");
    EXPECT_EQ(PrefInfo::GetLevelStats(1, GameMode::Block), "01");
    EXPECT_EQ(PrefInfo::GetLevelStats(2, GameMode::Block), "00");
    EXPECT_EQ(PrefInfo::GetHeart(), 0);
    EXPECT_EQ(PrefInfo::GetCoin(), 0);
    // The fallbacks are reckoned from the clock the script sets: a day back for the spin, two for
    // the reward.
    EXPECT_EQ(PrefInfo::GetLastSpinTime().ToDateString(), "2026-03-04");
    EXPECT_EQ(PrefInfo::GetLastRewardTime().ToString(), "2026-03-03 00:00:00");
}

TEST_F(ProgressTest, CoinsAndHeartsAreAnnouncedSavedAndCapped) {
    Play("pref Coin 1000\npref Heart 999\nlaunch");
    std::vector<std::string> heard;
    const Subscription subscriptions[] = {
        CoinManager::onAdded.Subscribe([&](int amount) { heard.push_back(fmt::format("added {}", amount)); }),
        CoinManager::onUpdate.Subscribe([&](const std::string& coin, const std::string&) { heard.push_back(coin); }),
        HeartManager::onAdded.Subscribe([&](int amount) { heard.push_back(fmt::format("hearts {}", amount)); })};

    CoinManager::Instance->AddCoin(-400);
    HeartManager::Instance->AddHeart(3);
    // Handlers hear the amount asked for, so hearts announce 3 although 999 + 3 stops at 1000.
    EXPECT_THAT(heard, ElementsAre("added -400", "600", "hearts 3"));
    EXPECT_EQ(PrefInfo::GetHeart(), 1000);

    // 600 + INT_MAX doesn't fit an int, so the sum has to stop at the largest one. The relaunch
    // shows that it was stored.
    CoinManager::Instance->AddCoin(INT_MAX);
    Play("pref Heart 1\nlaunch");
    EXPECT_EQ(CoinManager::Instance->GetCoin(), INT_MAX);
    heard.clear();
    HeartManager::Instance->UseHeart();
    HeartManager::Instance->UseHeart();
    // The second call finds no heart left and announces nothing.
    EXPECT_THAT(heard, ElementsAre("hearts -1"));
}

TEST_F(ProgressTest, EachRankTakesMoreAndDearerUpgrades) {
    Play("launch");
    std::vector<int> prices;
    while (PrefInfo::GetPlayerRank() < 3) {
        prices.push_back(UpgradeManager::Instance->GetUpgradePrice());
        UpgradeManager::Instance->Upgrade();
    }
    EXPECT_THAT(prices, ElementsAre(400, 400, 400, 400, 800, 800, 800, 800));
    game.Wait(3);
    EXPECT_THAT(Events(), IsSupersetOf({"UPGRADE_001", "UPGRADE_003"}));
}

TEST_F(ProgressTest, MainLevelsOpenTheDungeonFiveAtATime) {
    Play("launch");
    const Controller& controller = *Controller::Instance;
    // The steps are six levels apart from 13 on: 19 gives 10, and 55 gives 5 * (42 / 6 + 1) = 40,
    // where it stops.
    for (const auto& [unlocked, open] : {std::pair{12, 0}, {13, 5}, {19, 10}, {55, 40}, {276, 40}}) {
        PrefInfo::SetTotalUnlockedLevel(unlocked);
        EXPECT_EQ(controller.GetMaxLevel(GameMode::Dungeon), open) << unlocked;
    }
    for (const GameMode mode : {GameMode::Block, GameMode::Dig, GameMode::IQ})
        EXPECT_EQ(controller.GetMaxLevel(mode), 0);
    EXPECT_EQ(controller.GetTotalLevel(GameMode::Sword), 0);

    const auto threshold = [&](int level) {
        bool isFirst = false;
        int index = 0;
        const int row = controller.IsAtUnlockLevel(level, isFirst, index);
        return std::tuple(row, index, isFirst);
    };
    // These are the last levels before a step: after 12 comes 13, which opens the first five. At
    // 13 itself no row matches, and the index comes back as -1 too.
    EXPECT_EQ(threshold(12), std::tuple(0, 0, true));
    EXPECT_EQ(threshold(18), std::tuple(0, 1, false));
    EXPECT_EQ(threshold(13), std::tuple(-1, -1, false));
}

}  // namespace
