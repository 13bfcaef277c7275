/*
 * Exercises the prompts that open over a running level: the confirmation before an ad, the rewind
 * countdown and the pause menu, followed by a run of random taps across the screens. Prompts are
 * mostly opened by calling SetUp on their instance, and then answered through taps, script lines
 * or service callbacks. The confirmation stops the game's time, so its test also checks that time
 * runs again after a refusal.
 */
#include "gameplay/hero/PlayerController.h"
#include "level_screens/LevelScreensTest.h"
#include "screens/level/prompts/ConfirmAdPanel.h"
#include "screens/level/prompts/LevelRewindPanel.h"
#include "screens/level/prompts/PausePanel.h"
#include "services/MasterControl.h"

using testing::ElementsAre;

namespace {

using PromptTest = LevelScreensTest;

TEST_F(PromptTest, TheConfirmationStopsTimeAndCountsOnlyAnEarnedAd) {
    Enter(3);
    std::vector<bool> answers;
    const auto ask = [&] {
        ConfirmAdPanel::Instance->SetUp([&](bool earned) { answers.push_back(earned); }, true);
        game.Wait(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
    };

    ask();
    Play("tap Panel.Close\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 1);

    ask();
    AskForLateAd("ConfirmAdPanel.WatchAd");
    MasterControl::Instance->OnFail();
    EXPECT_EQ(CountEvent("REWARDAD_MAGNETCOLLECT"), 0);

    ask();
    Play("tap ConfirmAdPanel.WatchAd\nad finish\nwait 0.5");
    EXPECT_EQ(CountEvent("REWARDAD_MAGNETCOLLECT"), 1);
    // Three questions bring only two answers, so one that earns nothing ends without calling back.
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(PromptTest, TheRewindCountsDownAndCloses) {
    Enter(3);
    LevelRewindPanel& rewind = *LevelRewindPanel::Instance;
    rewind.SetUp(17, 12);
    std::string shown;
    const auto isOver = [&] {
        const std::string number = TextOf(rewind, "Number");
        // A number that stays for many frames is added once: frames reading 7, 7, 6 give "76".
        if (!shown.ends_with(number)) shown += number;
        return !rewind.IsOpen();
    };
    EXPECT_TRUE(game.RunUntil(isOver, 7));
    EXPECT_EQ(shown, "765432");
}

TEST_F(PromptTest, ThePauseMenuCountsChaptersOfFour) {
    Enter(9);
    PausePanel::Instance->SetUp();
    // Chapters hold four levels, 1 to 4, 5 to 8 and 9 to 12, so level 9 opens chapter 3.
    EXPECT_EQ(TextOf(*PausePanel::Instance, "Level"), "Chapter 3-Level 9");
    Play("tap PausePanel.BackHome\nwait 1.5");
    EXPECT_FALSE(IsUp("GameUI"));
    EXPECT_FALSE(IsUp("PausePanel"));
}

TEST_F(PromptTest, RandomTapsNeverLeaveADeadEnd) {
    // The taps may lead on to other levels, so the first twelve all get a map that can be loaded.
    for (int level = 1; level <= 12; ++level) UseFixtureLevel("yard", level);
    Enter(3);
    for (int round = 0; round < 20; ++round) {
        if (IsUp("GameUI") && round % 2 == 0) Hero().Die("die_black", nullptr);
        game.Monkey(3);
        if (game.CurrentAd()) game.CloseAd();
        game.Await("a button", [&] { return game.CurrentAd() || !game.Buttons().empty(); });
        // The three flags are added as 0 or 1, so a sum above 1 means that two of these screens
        // are up together.
        EXPECT_LE(IsUp("GameUI") + IsUp("ResultPanel") + IsUp("ResultPanelFail"), 1) << game.State();
    }
}

}  // namespace
