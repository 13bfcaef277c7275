/*
 * Follows a rewarded ad request from the call to its answer, through loading, waiting, showing and
 * closing. Ask() sends a request whose callback appends to answers, so the tests can check both
 * the results and how often a request was answered. A failed load adds false and a retry may still
 * add true, while closing early adds nothing. AdProgressPanel covers the wait and offers the
 * retry.
 */
#include "engine/ui/Label.h"
#include "engine/ui/layout/Box.h"
#include "framework/flow/Controller.h"
#include "services/ServicesTest.h"
#include "services/ads/AdProgressPanel.h"

namespace {

class RewardedAdTest : public ServicesTest {
protected:
    void Ask() {
        Services().ShowRewardedAd([this](bool earned) { answers.push_back(earned); });
    }
    static std::string WaitingMessage() {
        return AdProgressPanel::Instance->node->Find("Window/Content/Message")->Get<Label>()->Text();
    }

    std::vector<bool> answers;
};

TEST_F(RewardedAdTest, AnAdWatchedToTheEndEarnsOnceWhileTheGameStandsStill) {
    game.Launch();
    Front().countGame = 2;
    Ask();
    game.Wait(0.1f);
    ASSERT_EQ(game.CurrentAd(), AdFormat::Rewarded);
    // The game's own frames stop while an ad is up, so ten seconds of waiting leave the frame
    // number unchanged.
    const uint64_t frame = Time::Frame();
    game.Wait(10);
    EXPECT_EQ(Time::Frame(), frame);
    EXPECT_THAT(answers, IsEmpty());

    game.FinishAd();
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Front().countGame, 0);
    // A reward puts the stamp that the interstitial gate reads about 15 s ahead of the clock,
    // which lengthens the wait for the next interstitial.
    EXPECT_NEAR((*Prefs::GetDateTime("TimeToShowAds") - DateTime::Now()).TotalSeconds(), 15, 1.1);

    // The request is settled, so a load that fails from here on must not add a false to its
    // answers.
    Conditions(AdFormat::Rewarded).failingLoads = 1;
    game.Wait(2);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(Events(), Contains("ADS_REWARD"));
}

TEST_F(RewardedAdTest, ClosingEarlyEarnsNothingAndTheNextRequestWorks) {
    game.Launch();
    Ask();
    Play("wait 2.9 \n press back \n wait 2");
    EXPECT_FALSE(game.CurrentAd());
    EXPECT_THAT(answers, IsEmpty());

    Ask();
    EXPECT_THAT(game.Panels(), Contains("AdProgressPanel"));
    // Staying 4 s earns the reward, where leaving after 2.9 s did not. The single true also shows
    // that the first request stays unanswered.
    game.Wait(4);
    game.TapWorld(Find<Component>("AdOverlay").node->Find("Card/Close")->Position());
    game.Wait(1);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(game.Panels(), Not(Contains("AdProgressPanel")));
}

TEST_F(RewardedAdTest, FailedLoadsAnswerNoAndARetryEarns) {
    LaunchWithNothingLoaded();
    Conditions(AdFormat::Rewarded).failingLoads = 2;
    Ask();
    game.Wait(3);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(WaitingMessage(), HasSubstr("No Ad is available"));
    EXPECT_FALSE(game.CurrentAd());

    Play("tap AdProgressPanel.Retry \n ad finish \n wait 1");
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_THAT(game.Panels(), Not(Contains("AdProgressPanel")));
}

TEST_F(RewardedAdTest, ANetworkWithNothingToGiveIsAskedEverLessOften) {
    LaunchWithNothingLoaded();
    Conditions(AdFormat::Rewarded) = {.loadSeconds = 0, .failingLoads = 1000};
    int failures = 0;
    const Subscription counting = CountFailedLoads(AdFormat::Rewarded, failures);
    Ask();
    // Loads fail at 0, 2 and 6 s; the next wait of 8 s ends at 14 s, beyond the 10 s watched.
    game.Wait(10);
    EXPECT_EQ(failures, 3) << "after 0, 2 and 4 more seconds";
    EXPECT_THAT(answers, ElementsAre(false, false, false));
}

TEST_F(RewardedAdTest, AFailedShowAnswersNo) {
    game.Launch();
    Conditions(AdFormat::Rewarded).failingShows = 1;
    Ask();
    game.Wait(2);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(game.CurrentAd());
}

TEST_F(RewardedAdTest, ASlowAdOutlastsTheWaitAndStillEarnsAtTimeScaleZero) {
    LaunchWithNothingLoaded();
    Conditions(AdFormat::Rewarded).loadSeconds = 5;
    // The panel's wait has to run on unscaled time: its message changes between 2.9 and 3.1 s
    // although the scale is 0. The ad loads after 5 s and still answers the same request.
    Time::SetScale(0);
    Ask();
    game.Wait(2.9f);
    EXPECT_THAT(WaitingMessage(), HasSubstr("Please wait"));
    game.Wait(0.2f);
    EXPECT_THAT(WaitingMessage(), HasSubstr("No Ad is available"));

    Play("ad finish \n wait 1");
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(AdProgressPanel::Instance->IsOpen());
}

TEST_F(RewardedAdTest, TheWaitingPanelIgnoresTheBackKeyAndAnOfflineRetryDoesNotSpin) {
    LaunchWithNothingLoaded();
    Conditions(AdFormat::Rewarded).loadSeconds = 60;
    Ask();
    Play("wait 2 \n press back \n network off \n tap AdProgressPanel.Retry \n wait 1");
    EXPECT_THAT(game.Panels(), testing::IsSupersetOf({"AdProgressPanel", "UINoInternetPanel"}));
    EXPECT_THAT(WaitingMessage(), HasSubstr("No Ad is available"));
}

TEST_F(RewardedAdTest, AnOfflineRequestGetsANoticeAndIsReplacedByTheNext) {
    Play("launch \n network off");
    Services().ShowRewardedAd([](bool) { ADD_FAILURE() << "a replaced request was answered"; });
    Play("wait 5 \n tap UINoInternetPanel.Close \n network on \n wait 1");
    EXPECT_FALSE(game.CurrentAd());

    Ask();
    game.FinishAd();
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(RewardedAdTest, ADestroyedCallerGetsNothingButAPaymentIsMade) {
    game.Launch();
    int rewards = 0;
    // The first round earns 1; in the second the caller is gone when the ad ends, so the total
    // stays 1.
    for (const bool isDestroyed : {false, true}) {
        Node& caller = Spawn("Box: {}");
        Services().WatchAdFor(caller.Get<Box>(), [&] { ++rewards; });
        game.Wait(1);
        if (isDestroyed) caller.Destroy();
        game.FinishAd();
        EXPECT_EQ(rewards, 1);
    }

    Services().WatchAdForPayment([&] { ++rewards; });
    game.Wait(1);
    // A payment is tied to no caller, so it has to survive even a change of scene.
    World::Get().LoadScene("main");
    game.FinishAd();
    EXPECT_EQ(rewards, 2);
}

TEST_F(RewardedAdTest, TheTestSwitchGrantsAtOnceEvenToACallbackThatAsksAgain) {
    Play("network off \n launch");
    Controller::Instance->testAD = true;
    // The inner request is made while the outer one is still being answered. No time passes before
    // the check, so both grants have to happen within this call.
    Services().WatchAdForPayment([this] { Ask(); });
    EXPECT_THAT(answers, ElementsAre(true));
}

}  // namespace
