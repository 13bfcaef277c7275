/*
 * Takes the game from its loading scene through winning, losing, retrying and going home, and
 * checks what is saved on the way. Levels are started from a fixture, ended through LevelMap and
 * followed through GameController's flags, while scripted steps launch the game, set preferences
 * and the clock, and press keys. Saved progress is read back through PrefInfo and Prefs.
 */
#include "app/AllClasses.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Label.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/PlayerManager.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/messages/QuitPanel.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

class LevelFlowTest : public GameTest {
protected:
    static GameController& Flow() { return *GameController::Instance; }

    void AwaitEnd() {
        game.Await("the level's end", [] { return Flow().isLevelDone; });
    }
};

TEST_F(LevelFlowTest, TheLoaderCountsDotsSaysReadyAndHandsOver) {
    game.LaunchScene("loader");
    // The reference empties when the loader's scene goes, which shows at the end that it was
    // really left.
    const Ref<Label> caption = &Find<Label>("Caption");
    game.Await("three dots", [&] { return caption->Text() == "Loading..."; });
    game.Await("its last word", [&] { return caption->Text() == "Ready!!!"; });
    game.Await("the main scene", [] { return Controller::Instance; });
    EXPECT_FALSE(caption);
}

TEST_F(LevelFlowTest, AMainSceneThatLacksAPanelIsRefused) {
    std::string panels = ReadFile(BuiltAssets() / "scenes/panels.yaml");
    // The inserted # turns the panel's list entry into a comment. The altered file is written to
    // the test's own folder, which is listed before the built assets and so takes precedence.
    Write("scenes/panels.yaml", panels.insert(panels.find("- scene: panels/continue"), "#"));
    Assets assets({Path(), BuiltAssets()}, AllClasses());
    Playtest broken({.dataFolder = Path() / "data"}, 1);
    EXPECT_THAT([&] { broken.Launch(); }, testing::ThrowsMessage<ContentError>(HasSubstr("has no ContinuePanel")));
}

TEST_F(LevelFlowTest, AFirstWinIsSavedAndASecondUnlocksNothing) {
    // Both rounds expect the same values: the second is a replay and must add neither a level nor
    // reward progress.
    for (int win = 0; win < 2; ++win) {
        StartFixtureLevel("yard");
        EXPECT_EQ(Flow().isReplayLevel, win == 1);
        LevelMap::Loaded()->Finish();
        // A loss that comes after the win must not undo it.
        LevelMap::Loaded()->Lose();
        AwaitEnd();

        game.Launch();
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(), 2);
        EXPECT_EQ(PrefInfo::GetRewardProgress(), 1);
        EXPECT_EQ(PrefInfo::GetHeart(), 1);
        EXPECT_EQ(Prefs::GetInt("FirstTut"), 1);
        EXPECT_EQ(Prefs::GetString("Stats_1_Block") + Prefs::GetString("Stats_2_Block"), "3101");
    }
}

TEST_F(LevelFlowTest, ARetryRebuildsTheContentAndGoingHomeReleasesTheLevel) {
    StartFixtureLevel("yard");
    const Ref<LevelMap> map = LevelMap::Loaded();
    const Ref<PlayerManager> firstRoster = PlayerManager::Instance;
    map->Finish();
    Flow().Retry();
    game.Wait(3);
    // The roster belongs to the content and dies with it, while the map itself lives on and holds
    // the new content.
    EXPECT_FALSE(firstRoster);
    EXPECT_EQ(map->content->name, "map1");
    EXPECT_FALSE(Flow().isLevelDone);

    Flow().Close();
    EXPECT_FALSE(map || PlayerManager::Instance);
    EXPECT_EQ(Prefs::GetInt("MoveTut"), 0);
}

TEST_F(LevelFlowTest, ASkipDuringTheLossTurnsItIntoAWin) {
    StartFixtureLevel("yard");
    LevelMap::Loaded()->Lose();
    // Set while the loss is still running, before the level counts as done, so the end is scored
    // as a win.
    Flow().isInstantWin = true;
    AwaitEnd();
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(), 2);
}

TEST_F(LevelFlowTest, ABrokenLevelLeavesThePlayerAtHomeWithTheProgressUntouched) {
    UseLevelText(
        R"(<map orientation="orthogonal"><properties><property name="template" value="level/level"/></properties>
        <objectgroup><object type="level/nothing"/></objectgroup></map>)");
    game.Launch();
    // Taken after the launch, so that only changes made by the failed start would show.
    const PrefValues before = Prefs::All();
    Play("tap Home.PlayNow\nwait 3");
    EXPECT_THAT(LogText(), HasSubstr("Level 1.tmx:2: missing file \"templates/level/nothing.yaml\""));
    EXPECT_THAT(game.State(), HasSubstr("Home.PlayNow"));
    EXPECT_EQ(Prefs::All(), before);
}

TEST_F(LevelFlowTest, HeartsRefillByWholePeriodsUpToThree) {
    Play("pref Heart 0\npref LastDieTime \"2026-03-01 07:50:00\"\nlaunch");
    Flow().CheckHeart();
    EXPECT_EQ(HeartManager::Instance->GetHeart(), 2);
    // Two hearts move the stamp on by an hour, 30 minutes for each, not up to the present. The
    // time left over counts towards the next heart.
    EXPECT_EQ(Prefs::GetString("LastDieTime"), "2026-03-01 08:50:00");
    // A day would be enough for far more hearts, but the count stops at three.
    Play("clock 2026-03-02 09:00:00");
    Flow().CheckHeart();
    EXPECT_EQ(PrefInfo::GetHeart(), 3);
}

TEST_F(LevelFlowTest, TheBackKeyClosesPanelsFromTheTopOnceItIsUnlocked) {
    Play("launch\nwait 2");
    Panel &lower = Find<QuitPanel>(), &upper = *MessagePanel::Instance;
    lower.Show();
    upper.Show();
    // Half a second after opening, the key is still locked and the press does nothing.
    Play("wait 0.5\npress back\nwait 0.6");
    EXPECT_TRUE(upper.IsOpen());

    // Of two quick presses only the first counts: the upper panel closes, and the lower one stays
    // open until a later press.
    Play("press back\npress back\nwait 0.6");
    EXPECT_FALSE(upper.IsOpen());
    EXPECT_TRUE(lower.IsOpen());
    Play("press back\nwait 0.6");
    EXPECT_FALSE(lower.IsOpen());
}

}  // namespace
