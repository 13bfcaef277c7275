/*
 * Checks what the player is offered and paid between winning a level and starting the next.
 * LaunchAt prepares the progress and the saved values, Enter swaps in a bare map for the level and
 * the one after it, and Win ends the level at once. The test then answers the panels by the names
 * of their buttons and reads coins, skins or the current level.
 */
#include "engine/ui/text/Localization.h"
#include "rewards/RewardTest.h"
#include "screens/level/milestones/NewChallengePanel.h"
#include "screens/menus/offers/RewardPanel.h"

using LevelEndTest = RewardTest;
using testing::Contains;

TEST_F(LevelEndTest, APrisonerAGiftBarAndALentSwordCostAnAdEach) {
    LaunchAt(13, "pref GiftProgress 99");
    Enter(13);
    // The gift bar stands at 99, so this win fills it too and two offers follow each other: first
    // the prisoner's skin 2, then 1000 coins once the ResultPanel is up.
    GameController::Instance->rescueID = 2;
    Win();
    AwaitPanel("RewardPanel");
    EXPECT_EQ(HeroOf(Find<RewardPanel>()).Skin(), "2_2");
    WatchAd("RewardPanel.Claim");
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), 2);
    AwaitPanel("ResultPanel");
    WatchAd("RewardPanel.Claim");
    EXPECT_EQ(PrefInfo::GetCoin(), 1000);

    Play("tap ResultPanel.Next \n wait 1");
    GameController::Instance->trialSword = 3;
    Win();
    WatchAd("FreeSwordPanel.Claim");
    game.Wait(1.5f);
    EXPECT_EQ(PrefInfo::GetCurrentSword(), 3);
    EXPECT_FALSE(IsUp("FreeSwordPanel"));
}

TEST_F(LevelEndTest, AGiftBarsOfferThatIsDeclinedPaysNothing) {
    // Two ways to decline: an ad closed before its end, after which the panel is closed too, and
    // the back key without any ad.
    for (const char* script : {"tap RewardPanel.Claim \n ad close \n tap RewardPanel.Close", "press back"}) {
        LaunchAt(13, "pref GiftProgress 99");
        Enter(13);
        Win();
        AwaitPanel("RewardPanel");
        game.Wait(1);
        Play(script);
        game.Wait(3);
        EXPECT_EQ(PrefInfo::GetCoin(), 0) << script;
        EXPECT_TRUE(CanTap("ResultPanel.Next")) << script;
    }
}

TEST_F(LevelEndTest, AnExpiredTrialIsKeptForAdsOrTheLastPrice) {
    const std::pair<int, const char*> cases[] = {
        {1, "tap TrialExpriredPanel.OnPurchaseAd \n ad finish \n tap TrialExpriredPanel.OnPurchaseAd \n ad finish"},
        {5, "tap TrialExpriredPanel.OnPurchaseCoin"},
    };
    for (const auto& [skin, script] : cases) {
        LaunchAt(13, fmt::format("pref TrialSkin {0} \n pref Skin0 {0} \n pref BuyCount 18 \n pref Coin 120007", skin));
        Enter(13);
        Win();
        AwaitPanel("TrialExpriredPanel");
        // The trial skin is already off while the offer waits for its answer.
        EXPECT_EQ(PrefInfo::GetCurrentSkin(), 0);
        Play(script);
        game.Tap("RewardPanel.OnClaim");
        EXPECT_TRUE(PrefInfo::IsUnlocked(skin, PrefInfo::SKIN));
        EXPECT_EQ(PrefInfo::GetCurrentSkin(), skin);
    }
    // Each pass sets 120007 coins again, so this reads the coin case, which ran last: 120007 - 7 =
    // 120000 was the price.
    EXPECT_EQ(PrefInfo::GetCoin(), 7);
}

TEST_F(LevelEndTest, ABossLevelOpensTheCratesOnce) {
    LaunchAt(8);
    Enter(8);
    Win();
    Play("wait 4 \n tap ResultPanel.OpenCrates \n wait 0.5");
    for (int crate = 1; crate <= 9; ++crate) {
        game.Tap("RandomCrateButton.SelectBox", crate);
        // The second tap on an open crate must add nothing, or the total of 6250 would not hold.
        // After crates 3 and 6 an ad is needed to go on picking.
        game.Tap("RandomCrateButton.SelectBox", crate);
        if (crate == 3 || crate == 6) WatchAd("RandomCratePanel.SelectMore");
    }
    Play("tap Panel.Close \n wait 3");
    EXPECT_EQ(PrefInfo::GetCoin(), 6250);
    EXPECT_TRUE(CanTap("ResultPanel.Next"));
    EXPECT_FALSE(CanTap("ResultPanel.OpenCrates"));
}

TEST_F(LevelEndTest, LevelTenOffersASkinAndAsksForStars) {
    LaunchAt(10);
    Enter(10);
    Win();
    AwaitPanel("ResultPanel");
    // Either of two offers can come at this level, so the test answers the one that is up.
    WatchAd(IsUp("SkinTrialPanel") ? "SkinTrialPanel.OnTry" : "FreePurchaseSkinPanel.Claim");
    EXPECT_NE(PrefInfo::GetCurrentSkin(), 0);
    Play("tap ResultPanel.Next \n wait 0.5 \n tap RatePanel.SetStar 5 \n tap RatePanel.RateNow");
    AwaitPanel("MessagePanel");
    Play("tap Panel.Close \n wait 1");
    EXPECT_EQ(Prefs::GetInt("Rate"), 1);
    EXPECT_EQ(GameController::Instance->currentLevel, 11);
}

TEST_F(LevelEndTest, AModesLastOpenLevelLeadsBackToTheMainMode) {
    LaunchAt(13, "pref TotalUnlockedLevel_Dungeon 5");
    // Enter lays bare maps just for levels 5 and 6 of the Dungeon, while the way back leads to
    // level 13 of the main mode, which needs its own.
    UseFixtureLevel("yard", 13);
    Enter(5, GameMode::Dungeon);
    Win();
    game.Tap("FinishChallengePanel.PlayNormalLevel");
    EXPECT_EQ(GameController::Instance->currentLevel, 13);
}

TEST_F(LevelEndTest, AFirstWinThatOpensTreasureLevelsAnnouncesThemOnTheWayOn) {
    LaunchAt(12);
    Enter(12);
    Win();
    Play("wait 4 \n tap ResultPanel.Next");
    AwaitPanel("NewChallengePanel");
    EXPECT_THAT(Texts(*NewChallengePanel::Instance), Contains(Localization::Text("/NewMode/NewModeUnlockedText")));
    game.Tap("NewChallengePanel.ContinueNormalMode");
    EXPECT_EQ(GameController::Instance->currentLevel, 13);

    GameController::Instance->Close();
    Enter(12);
    Win();
    Play("wait 4 \n tap ResultPanel.Next \n wait 1");
    EXPECT_FALSE(IsUp("NewChallengePanel")) << "a replay opens nothing";
    EXPECT_EQ(GameController::Instance->currentLevel, 13);

    // With the Dungeon open up to level 3, PlayNow goes straight to that level instead of the main
    // mode's 19.
    LaunchAt(18, "pref TotalUnlockedLevel_Dungeon 3");
    Enter(18);
    Win();
    Play("wait 4 \n tap ResultPanel.Next \n tap NewChallengePanel.PlayNow");
    EXPECT_EQ(GameController::Instance->currentMode, GameMode::Dungeon);
    EXPECT_EQ(GameController::Instance->currentLevel, 3);
}

TEST_F(LevelEndTest, TheLastLevelOffersRandomOnes) {
    LaunchAt(275);
    Enter(275);
    Win();
    Play("wait 4 \n tap ResultPanel.Next \n tap RandomLevelPanel.PlayRandom");
    EXPECT_TRUE(GameController::Instance->isPlayRandom);
}
