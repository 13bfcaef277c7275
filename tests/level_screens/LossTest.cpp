/*
 * Plays through the loss of a level: the hero dies, ContinuePanel asks whether to go on, and an
 * ad, a skip, the back key or another way out settles the question. A test starts a level with
 * Enter, brings about the loss with DieForGood or Lose, and then drives the screens with taps and
 * script lines. The outcome is read back from the saved hearts and coins, the open panels and the
 * state of the flow. Steps within a test depend on their order, because each begins on the screen
 * that the one before left behind.
 */
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "level_screens/LevelScreensTest.h"
#include "screens/level/prompts/ContinuePanel.h"
#include "screens/level/result/ResultPanelFail.h"

using testing::ElementsAre;

namespace {

class LossTest : public LevelScreensTest {
protected:
    // Returns only once the hero lives again, so the caller can go straight on to the next death.
    void Continue() {
        Play("tap ContinuePanel.Continue\nad finish");
        game.Await("the respawn", [] { return !Hero().isDead; });
    }
};

TEST_F(LossTest, TheCountdownFreesTheReplayAndTapsHurryIt) {
    Enter(3);
    DieForGood();
    game.Wait(0.1f);
    // The first read comes 0.1 s in, which keeps the one-second steps clear of the moments when
    // the number changes: 2 at 0.1 s, 1 at 1.1 s, 0 at 2.1 s. By 3.1 s Replay can be tapped.
    for (const char* seconds : {"2", "1", "0"}) {
        EXPECT_EQ(TextOf(*ContinuePanel::Instance, "Seconds"), seconds);
        EXPECT_FALSE(CanTap("ContinuePanel.Replay"));
        game.Wait(1);
    }
    game.Tap("ContinuePanel.Replay");
    game.Tap("ResultPanelFail.Retry");

    DieForGood();
    // Two taps free Replay about 0.4 s after the death, when the countdown alone would still show
    // 2.
    Play("wait 0.3\ntap ContinuePanel.Skip\ntap ContinuePanel.Skip\nwait 0.1");
    EXPECT_TRUE(CanTap("ContinuePanel.Replay"));
}

TEST_F(LossTest, AnAdContinuesButTheBackKeyThenGivesUp) {
    Enter(3);
    Flow().currentEarnedCoin = 50;
    DieForGood();
    // An ad closed early leaves the question open, so Continue can tap the same button again.
    Play("tap ContinuePanel.Continue\nad close\nwait 1");
    Continue();
    EXPECT_EQ(PrefInfo::GetHeart(), 1);

    game.Wait(1);
    DieForGood();
    Play("wait 1.1\npress back");
    AwaitPanel("ResultPanelFail");
    EXPECT_EQ(PrefInfo::GetHeart(), 0);
    EXPECT_EQ(Flow().currentEarnedCoin, 0);

    Play("wait 1.1\npress back\nwait 0.5");
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));
    EXPECT_FALSE(Hero().isDead);
}

TEST_F(LossTest, OneAnswerSettlesTwoHeroes) {
    Enter(3, "yard_for_two");
    DieForGood();
    PlayerController& second = *PlayerManager::Instance->players.back();
    // This hero dies while the first one's question is already pending. Continue waits for Hero()
    // alone, hence the extra second before the second hero is checked.
    second.Die("die_black", nullptr);
    game.Wait(1);
    Continue();
    game.Wait(1);
    EXPECT_FALSE(second.isDead);
    EXPECT_EQ(PrefInfo::GetHeart(), 1);
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));
}

TEST_F(LossTest, TheQuestionEndsWithItsLevel) {
    for (const char* wayOut : {"SettingPanel.Retry", "SettingPanel.ToHome"}) {
        SCOPED_TRACE(wayOut);
        Enter(3);
        // The pause menu has to be open before the death, so that its buttons can end the level
        // while the question is pending.
        game.Tap("GameUI.OpenPause");
        DieForGood();
        game.Tap(wayOut);
        Play("wait 1.5\npress back\nwait 1.5");
        EXPECT_FALSE(IsUp("ContinuePanel"));
        EXPECT_FALSE(Flow().isLevelDone);
    }

    Enter(3);
    AskForLateAd("GameUI.Skip");
    DieForGood();
    PayLateAd();
    EXPECT_THAT(game.Panels(), ElementsAre("ResultPanel"));
}

TEST_F(LossTest, TheFailPanelSkipsTheLevelForAnAd) {
    Enter(3);
    Lose();
    Play("tap ResultPanelFail.FreeGift\nad finish\nwait 0.5");
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));
    EXPECT_EQ(Flow().currentLevel, 4);
    EXPECT_EQ(PrefInfo::GetCoin(), 30);
    EXPECT_EQ(CountEvent("REWARDAD_SKIP_ENDGAME_004"), 1);
}

TEST_F(LossTest, AnAdThatPaysAfterThePlayerMovedOnDoesNothing) {
    Enter(3);
    DieForGood();
    // The reward is held back until PayLateAd, after the player has left the panel that asked for
    // it.
    AskForLateAd("ContinuePanel.Continue");
    game.Tap("ContinuePanel.ToHome");
    PayLateAd();
    EXPECT_EQ(PrefInfo::GetHeart(), 0);

    AskForLateAd("ResultPanelFail.FreeGift");
    game.Tap("ResultPanelFail.Retry");
    PayLateAd();
    EXPECT_EQ(Flow().currentLevel, 3);
    EXPECT_EQ(PrefInfo::GetCoin(), 0);
}

TEST_F(LossTest, AChallengeLevelCannotBeSkippedOnceLost) {
    UseFixtureLevel("yard", 13);
    // PlayNormalMode leads to the highest unlocked level of the main mode, so level 13 needs a map
    // as well.
    PrefInfo::SetTotalUnlockedLevel(13);
    Enter(2, "yard", GameMode::Dungeon);
    Lose();
    game.Wait(1);
    EXPECT_EQ(TextOf(*ResultPanelFail::Instance, "Ribbon/Title"), "Level 002");
    EXPECT_FALSE(CanTap("ResultPanelFail.FreeGift"));
    game.Tap("ResultPanelFail.PlayNormalMode");
    EXPECT_EQ(Flow().currentLevel, 13);
}

}  // namespace
