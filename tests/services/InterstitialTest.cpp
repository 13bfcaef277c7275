/*
 * Drives the real game on a simulated device to check when interstitials, the banner and the house
 * ad may come up. The tests open or close the gate through prefs, the game count and remote
 * values, ask through Services(), then let time pass before looking at the current ad or the
 * events. ShowInterstitialAd tells whether the gate allowed the request, which can be true with no
 * ad to show.
 */
#include "framework/audio/SoundManager.h"
#include "framework/flow/GameController.h"
#include "services/ServicesTest.h"
#include "services/ads/AdInterPanel.h"
#include "services/ads/AdPanel.h"

namespace {

using InterstitialTest = ServicesTest;

// Enough games or enough seconds open the gate: with 3 cleared levels, 2 games at 44 s are
// refused, while 3 games at 0 s or 1 game at 45 s pass. After a reward the time has to reach 60 s.
TEST_F(InterstitialTest, TheGateFollowsTierPlayCountTimeAndTheLastReward) {
    struct Case {
        int cleared, games;
        double seconds;
        bool afterReward, allowed;
    };
    // The rules in force when none were ever fetched: tiers from 3, 15, 35 and 60 cleared levels.
    const Case cases[] = {
        {2, 9, 999, false, false}, {3, 3, 0, false, true},   {3, 2, 44, false, false},  {3, 1, 45, false, true},
        {14, 2, 0, false, false},  {15, 2, 0, false, true},  {34, 1, 45, false, true},  {35, 1, 49, false, false},
        {35, 1, 50, false, true},  {59, 1, 50, false, true}, {60, 1, 54, false, false}, {274, 1, 55, false, true},
        {3, 0, 59, true, false},   {3, 0, 60, true, true},   {3, 3, 0, true, true},
    };
    // Offline nothing loads, so an allowed request brings up no ad that would disturb the next
    // row.
    Play("network off \n launch");
    for (const auto& [cleared, games, seconds, afterReward, allowed] : cases) {
        // The rows share one game, so each sets anew whether a reward came last. This goes before
        // the writes below, which then replace any count or time it leaves.
        afterReward ? Front().SetRewardUser() : Front().InterstitialCallback(false);
        Prefs::SetInt("TotalUnlockedLevel_Block", cleared + 1);
        Prefs::SetDateTime("TimeToShowAds", DateTime::Now().AddSeconds(-seconds));
        Front().countGame = games;
        EXPECT_EQ(Services().ShowInterstitialAd(), allowed)
            << cleared << " cleared, " << games << " games, " << seconds << " s";
    }
}

TEST_F(InterstitialTest, AShownAdRestartsTheGateAndAFailedOneLeavesItOpen) {
    game.Launch();
    EarnAnInterstitial();
    Conditions(AdFormat::Interstitial).failingShows = 1;
    EXPECT_TRUE(Services().ShowInterstitialAd());
    game.Wait(1);
    EXPECT_FALSE(game.CurrentAd());

    // One game is too few for 4 cleared levels, so this pass rests on the time, which the failed
    // show must not have restarted.
    Front().countGame = 1;
    EXPECT_TRUE(Services().ShowInterstitialAd());
    Play("ad close \n wait 1.1");
    EXPECT_EQ(Front().countGame, 0);
    EXPECT_THAT(Events(), Contains("ADS_INTERSTITIAL").Times(1));
    EXPECT_FALSE(Services().ShowInterstitialAd());
}

TEST_F(InterstitialTest, TheThirdStartOfALevelBringsOne) {
    Play("pref TotalUnlockedLevel_Block 4");
    StartFixtureLevel("bare", 4);
    // StartFixtureLevel was the first start, so the Retry calls make the second and the third.
    // With 3 cleared levels only the third reaches the count of 3.
    for (const bool isDue : {false, true}) {
        GameController::Instance->Retry();
        game.Wait(1);
        EXPECT_EQ(game.CurrentAd() == AdFormat::Interstitial, isDue);
    }
    EXPECT_THAT(Play("state"),
                HasSubstr(R"("level":4,"mode":"Block","done":false,"timeScale":1.0,"ad":"interstitial")"));
}

TEST_F(InterstitialTest, FailedLoadsAreRetriedEverMoreSlowly) {
    LaunchWithNothingLoaded();
    EarnAnInterstitial();
    Conditions(AdFormat::Interstitial) = {.loadSeconds = 0, .failingLoads = 3};
    EXPECT_TRUE(Services().ShowInterstitialAd());
    // Loads fail at 0, 2 and 6 s and succeed at 14 s, so the checks fall at 13.8 and 14.2 s. An ad
    // this late is kept ready, not shown.
    game.Wait(2 + 4 + 8 - 0.2f);
    EXPECT_FALSE(Front().IsInterstitialReady());
    game.Wait(0.4f);
    EXPECT_TRUE(Front().IsInterstitialReady());
    EXPECT_FALSE(game.CurrentAd());
}

TEST_F(InterstitialTest, RequestsDuringAFailureKeepToOneChainOfRetries) {
    LaunchWithNothingLoaded();
    EarnAnInterstitial();
    Conditions(AdFormat::Interstitial) = {.loadSeconds = 0, .failingLoads = 1000};
    for (int request = 0; request < 12; ++request) {
        EXPECT_TRUE(Services().ShowInterstitialAd());
        game.Wait(5);
    }
    // Doubling from 2 s, the waits reach 64 s after about a minute, and five of those fill the 320
    // s counted below. A chain for each of the 12 requests would give far more failures.
    game.Wait(320);
    int failures = 0;
    const Subscription counting = CountFailedLoads(AdFormat::Interstitial, failures);
    game.Wait(320);
    EXPECT_EQ(failures, 5) << "one a minute";
}

TEST_F(InterstitialTest, ReturningToTheAppShowsOneOnlyWithTheRemoteFlag) {
    for (const bool focusAd : {false, true}) {
        SetRemote(fmt::format(R"({{"Config": {{"focusAd": {}}}}})", focusAd));
        game.Launch();
        EarnAnInterstitial();
        Play("background \n wait 1 \n foreground \n wait 0.4");
        EXPECT_EQ(game.CurrentAd().has_value(), focusAd);
    }
    Play("ad finish \n wait 2");
    EXPECT_FALSE(game.CurrentAd());
    EXPECT_THAT(Events(), Contains("Mone_Ads_Inter_OnResume").Times(1));
}

TEST_F(InterstitialTest, ComingBackFromARewardedAdClosedEarlyIsNoReturnToTheApp) {
    SetRemote(R"({"Config": {"focusAd": true}})");
    game.Launch();
    EarnAnInterstitial();
    Services().ShowRewardedAd([](bool) {});
    game.CloseAd();
    game.Wait(1);
    EXPECT_FALSE(game.CurrentAd());
    EXPECT_THAT(Events(), Not(Contains("Mone_Ads_Inter_OnResume")));
}

TEST_F(InterstitialTest, TheBannerComesWithItsBackdropAndAQuickHideCancelsIt) {
    game.Launch();
    const auto shown = [&] {
        game.Wait(0.3f);
        return std::pair(game.RunningGame().Ads().VisibleBanner() != nullptr, AdPanel::Instance->node->IsLive());
    };
    Services().ShowBanner();
    EXPECT_EQ(shown(), std::pair(true, true));
    Services().ShowBanner();
    // No frame runs between the two calls, so a show still pending would turn up within the 0.3 s
    // that shown() waits.
    Services().HideBanner();
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(InterstitialTest, TheHouseAdWaitsForItsTimeAndLevelAndStopsTheGame) {
    Play("pref TotalUnlockedLevel_Block 50 \n launch \n clock 2026-03-01 09:05:59");
    AdInterPanel& panel = *AdInterPanel::Instance;
    // Each refusal leaves one condition unmet: first the clock, then the level (49 instead of 50),
    // then the advertised app being installed already.
    EXPECT_FALSE(panel.SetUp());
    Play("clock 2026-03-01 09:07:00 \n pref TotalUnlockedLevel_Block 49");
    EXPECT_FALSE(panel.SetUp());
    Play("pref TotalUnlockedLevel_Block 50");
    game.device.installedApps = {"com.example.crownandcrumble"};
    EXPECT_FALSE(panel.SetUp());
    game.device.installedApps.clear();

    SoundManager::Instance->ChangeVolumn(0.7f);
    ASSERT_TRUE(panel.SetUp());
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap AdInterPanel.OpenURL \n wait 1.1");
    EXPECT_EQ(Time::Scale(), 1);
    // ChangeVolumn returns the volume it replaces, so this reads back the 0.7 set before the panel
    // opened.
    EXPECT_EQ(SoundManager::Instance->ChangeVolumn(1), 0.7f);
    EXPECT_THAT(game.device.openedURLs, ElementsAre(testing::EndsWith("=com.example.crownandcrumble")));
    EXPECT_THAT(Events(), testing::IsSupersetOf({"OFFLINE_AD_SHOW", "OFFLINE_AD_CLICK"}));
    EXPECT_FALSE(panel.SetUp());
}

}  // namespace
