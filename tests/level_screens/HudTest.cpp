/*
 * Reads the level display back as text and compares it with what the level, the hero and the
 * stored preferences should make it show. Rows of pictures become strings with one letter for each
 * known sprite, so a whole row is checked at once. Later tests press the skip, retry, home and
 * pause buttons around ads and wins, to see that a level is won and paid for only once.
 * Preferences that a test needs are written before Enter, because Enter launches the game.
 */
#include "engine/ui/Image.h"
#include "framework/flow/LevelMap.h"
#include "gameplay/hero/PlayerController.h"
#include "level_screens/LevelScreensTest.h"
#include "screens/level/hud/KeyPanel.h"
#include "screens/level/hud/MagnetIcon.h"

using testing::ElementsAre;

namespace {

class HudTest : public LevelScreensTest {
protected:
    /// For each picture in a row, the letter of the sprite that it shows.
    static std::string Row(std::string_view row, const std::map<char, std::string>& letters) {
        std::string shown;
        // Letters follow the order in which the images are found. An image whose sprite is not
        // listed adds nothing, so an unexpected picture shows up as a shorter string.
        for (const Image* image : Part(Hud(), row).GetAllInChildren<Image>()) {
            for (const auto& [letter, sprite] : letters) {
                if (image->sprite->name == sprite) shown += letter;
            }
        }
        return shown;
    }
    static std::string Pips() {
        return Row("Pips", {{'#', "ui/icons/hp"}, {'!', "ui/icons/hp_lost"}, {'.', "ui/icons/hp_empty"}});
    }
    static std::string Dots() {
        return Row("Dots", {{'#', "ui/hud/dot_passed"}, {'o', "ui/hud/dot_current"}, {'.', "ui/hud/dot_locked"}});
    }
};

TEST_F(HudTest, ShowsWhereTheLevelStandsInItsChapter) {
    struct Case {
        int level;
        const char* label;
        const char* dots;
        bool hasQuest;
        bool warns;
    };
    // A chapter has eight dots. Level 2 is the second of its chapter, 17 = 2 x 8 + 1 is the first
    // of the third, and 104 = 13 x 8 is the last of its own, which brings the boss warning.
    for (const Case& c :
         {Case{2, "Level 002", "#o......", false, false}, Case{17, "Level 017", "o.......", true, false},
          Case{104, "Level 104", "#######o", false, true}}) {
        SCOPED_TRACE(c.level);
        Enter(c.level);
        EXPECT_EQ(TextOf(Hud(), "Normal/Level"), c.label);
        EXPECT_EQ(Dots(), c.dots);
        EXPECT_EQ(Part(Hud(), "Quest").IsLive(), c.hasQuest);
        EXPECT_EQ(Part(Hud(), "BossWarning").IsLive(), c.warns);
    }
    // The last case left the warning up, and it must go away by itself.
    game.Wait(2);
    EXPECT_FALSE(Part(Hud(), "BossWarning").IsLive());
}

TEST_F(HudTest, NothingOfALevelIsLeftOverInTheNext) {
    // Enter prepares only levels of its own mode, so the dungeon level that is set up below needs
    // its map named here.
    UseFixtureLevel("yard", 2, GameMode::Dungeon);
    Enter(8);
    game.Tap("GameUI.Retry");
    // A key and the coin panel are put up by hand, so that the next level has something to clear
    // away.
    KeyPanel::Instance->SetKey(0, true);
    Hud().ShowCoinPanel();
    game.Wait(0.5f);

    Flow().SetUp(2, GameMode::Dungeon);
    game.Wait(1);
    EXPECT_EQ(TextOf(Hud(), "Challenge/Mode"), "TREASURE MODE");
    EXPECT_FALSE(Part(Hud(), "Normal").IsLive());
    EXPECT_FALSE(Part(Hud(), "BossWarning").IsLive());
    EXPECT_FALSE(KeyPanel::Instance->GetTarget(0).IsLive());
    EXPECT_LT(Part(Hud(), "Coins").LocalPosition().x, 0);
}

TEST_F(HudTest, ALostPipGlowsForASecondAndStaysLostInTheNextLevel) {
    Enter(3);
    Hero().Die("die", nullptr);
    // Short of the second for which a lost pip glows, so it still reads as '!'. The further 0.4 s
    // below takes it past that second and it turns to '.'.
    game.Wait(0.7f);
    EXPECT_EQ(Pips(), "####!");
    Hero().Die("die", nullptr);
    game.Wait(0.7f);
    EXPECT_EQ(Pips(), "###!.");
    game.Wait(0.4f);
    EXPECT_EQ(Pips(), "###..");

    Win();
    game.Tap("ResultPanel.Next");
    game.Wait(0.3f);
    EXPECT_EQ(Flow().currentLevel, 4);
    EXPECT_EQ(Pips(), "###..");
}

TEST_F(HudTest, ADeathTakesAHeartAndFillsThePips) {
    Play("pref Heart 3");
    Enter(3);
    EXPECT_EQ(TextOf(Hud(), "Hearts/Amount"), "3");
    // Unlike "die", which costs one pip, this death costs a heart and refills the row.
    Hero().Die("die_black", nullptr);
    game.Await("the respawn", [] { return !Hero().isDead; });
    EXPECT_EQ(TextOf(Hud(), "Hearts/Amount"), "2");
    EXPECT_EQ(Pips(), "#####");
}

TEST_F(HudTest, TheMagnetCountsDown) {
    Play("pref MagnetTime 3");
    Enter(3);
    // Enter has already run for 1.5 s, so 1.5 of the 3 seconds are left and show as 00:01.
    EXPECT_EQ(TextOf(Hud(), "Magnet/Amount"), "00:01");
    game.Wait(2);
    EXPECT_EQ(TextOf(Hud(), "Magnet/Amount"), "Time Out");
    // Minutes are not turned into hours: 6000 s is 100 minutes, and the field widens to three
    // digits.
    for (const auto& [seconds, text] : {std::pair{599, "09:59"}, {600, "10:00"}, {6000, "100:00"}}) {
        Hud().magnetIcon->Count(seconds);
        EXPECT_EQ(TextOf(Hud(), "Magnet/Amount"), text);
    }
}

TEST_F(HudTest, TheSkipWinsTheLevelOnlyForAWholeAd) {
    Enter(3);
    Play("tap GameUI.Skip\nad close\nwait 2");
    EXPECT_FALSE(Flow().isLevelDone);

    Play("tap GameUI.Skip\nad finish");
    AwaitPanel("ResultPanel");
    EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(), 4);
    // Exactly one, as the ad that was closed early must not be logged as a reward.
    EXPECT_EQ(CountEvent("REWARDAD_SKIP_003"), 1);
}

TEST_F(HudTest, ASkipThatPaysAfterItsLevelWasLeftDoesNothing) {
    for (const char* wayOut : {"GameUI.Retry", "GameUI.ToHome"}) {
        SCOPED_TRACE(wayOut);
        Enter(3);
        // The ad closes unpaid but its reward stays pending, so it can arrive after the level has
        // been left. Nothing may then be unlocked beyond level 3.
        AskForLateAd("GameUI.Skip");
        game.Tap(wayOut);
        PayLateAd();
        EXPECT_EQ(PrefInfo::GetTotalUnlockedLevel(), 3);
        EXPECT_FALSE(IsUp("ResultPanel"));
    }
}

TEST_F(HudTest, NoButtonCutsAWinShort) {
    Enter(3);
    Flow().currentEarnedCoin = 40;
    LevelMap::Loaded()->Finish();
    // The first round taps while the win is still playing, the second once the level counts as
    // done but before the result is awaited.
    for (int i = 0; i < 2; ++i) {
        Play("tap GameUI.Retry\ntap GameUI.ToHome\ntap GameUI.Skip");
        game.Await("the win", [] { return Flow().isLevelDone; });
    }
    AwaitPanel("ResultPanel");
    EXPECT_FALSE(game.CurrentAd());
    // The 40 coins are paid once, however many buttons were tapped.
    EXPECT_EQ(PrefInfo::GetCoin(), 40);
}

TEST_F(HudTest, AWinClosesThePause) {
    Enter(3);
    game.Tap("GameUI.OpenPause");
    AwaitPanel("SettingPanel");
    // Win waits for the result while the pause panel is open, so a win held up by the pause would
    // fail here.
    Win();
    EXPECT_THAT(game.Panels(), ElementsAre("ResultPanel"));
}

}  // namespace
