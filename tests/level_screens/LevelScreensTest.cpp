/*
 * Supplies the steps shared by the tests of a level's screens: entering a level with suitable
 * progress, winning or losing it, and paying an ad late. Enter writes maps and preferences first
 * and launches afterwards, and the other steps act on the level it started. Steps that end in a
 * panel wait until it is up, so a caller can tap it at once.
 */
#include "level_screens/LevelScreensTest.h"

#include "engine/content/Reader.h"
#include "engine/ui/Label.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/HeartManager.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "platform/services/LocalAnalytics.h"
#include "services/MasterControl.h"

LevelScreensTest::LevelScreensTest() {
    // Written on construction, so it is in place before Enter launches the game.
    Write(LocalAnalytics::VALUES_FILE, R"({"AdConfig": {"AdSetting_level": "999,999,999,999,999"}})");
}

void LevelScreensTest::Enter(int level, std::string_view map, GameMode mode) {
    UseFixtureLevel(map, level, mode);
    UseFixtureLevel(map, level + 1, mode);
    // Marks the movement tutorial as done; 0 is the value with which the first level's test gets
    // it.
    Prefs::SetInt("MoveTut", 1);
    PrefInfo::SetTotalUnlockedLevel(level, mode);
    game.Launch();
    game.Start(mode, level);
    game.Wait(1.5f);
}

void LevelScreensTest::Win(int coins) {
    Flow().currentEarnedCoin = coins;
    LevelMap::Loaded()->Finish();
    AwaitPanel("ResultPanel");
}

// Spends all hearts first, because with one left this death ends in a respawn and ContinuePanel
// would not come.
void LevelScreensTest::DieForGood() {
    while (HeartManager::Instance->currentHeart > 0) HeartManager::Instance->UseHeart();
    Hero().Die("die_black", nullptr);
    AwaitPanel("ContinuePanel");
}

void LevelScreensTest::Lose() {
    DieForGood();
    game.Tap("ContinuePanel.ToHome");
    AwaitPanel("ResultPanelFail");
}

void LevelScreensTest::AskForLateAd(std::string_view operation) {
    game.Tap(operation);
    game.CloseAd();
}

void LevelScreensTest::PayLateAd() {
    // A failed ASSERT returns only from this helper, so the calling test still runs its remaining
    // checks.
    ASSERT_TRUE(MasterControl::Instance->rewardCallBack);
    MasterControl::Instance->OnRewardedAd();
    game.Wait(3);
}

void LevelScreensTest::AwaitPanel(const std::string& panel) {
    game.Await(panel, [&] { return IsUp(panel); });
}

bool LevelScreensTest::IsUp(const std::string& panel) const {
    return std::ranges::count(game.Panels(), panel) > 0;
}

bool LevelScreensTest::CanTap(const std::string& operation) const {
    return std::ranges::count(game.Buttons(), operation) > 0;
}

Node& LevelScreensTest::Part(const Panel& panel, std::string_view path) {
    // The reader is needed only for its path lookup from the panel's node, so it is given an empty
    // value.
    const Value nothing;
    return Reader{nothing, panel.node}.FindNode(path);
}

std::string LevelScreensTest::TextOf(const Panel& panel, std::string_view path) {
    return Part(panel, path).Get<Label>()->Text();
}

int LevelScreensTest::CountEvent(const std::string& name) {
    // Events are sent with a delay, and counting at once could miss the latest.
    game.Wait(1.2f);
    return static_cast<int>(std::ranges::count(Events(), name));
}

PlayerController& LevelScreensTest::Hero() {
    return *PlayerManager::Instance->selectedPlayer;
}
