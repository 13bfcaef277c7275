/*
 * Checks how analytics events are held back and how values from a remote configuration reach the
 * saved preferences and the running game. SetRemote supplies the configuration for the next
 * launch, and the tests then read events, preferences and the log. Saved values are used again by
 * a launch without network, which two of the tests rely on.
 */
#include "services/ServicesTest.h"

namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EventsWaitASecondOfGameTime) {
    game.Launch();
    // At scale 0 the three seconds of waiting do not count: the events go out between 0.9 and 1.1
    // seconds after time runs again.
    Time::SetScale(0);
    AnalyticsManager::Instance->LogLevel(7, 1);
    AnalyticsManager::Instance->LogLevel(42, 0);
    game.Wait(3);
    Time::SetScale(1);
    game.Wait(0.9f);
    EXPECT_THAT(Events(), Not(Contains("LEVEL_1_007")));
    game.Wait(0.2f);
    // The second argument comes first in the name and the level is padded to three digits: 7 and 1
    // give LEVEL_1_007.
    EXPECT_THAT(Events(), testing::IsSupersetOf({"LEVEL_1_007", "LEVEL_0_042"}));
}

TEST_F(AnalyticsTest, AnUnavailableServiceFetchesNothingAndGetsEventsLate) {
    SetRemote(R"({"TimeBetweenPopup": 5})");
    game.LaunchScene("services_only");
    game.RunningGame().Analytics().dependencyStatus = 3;
    AnalyticsManager::Instance->LogEvent("Late");
    // The event is kept and not dropped: it comes out between 4.9 and 5.1 seconds, though the
    // service stays unavailable.
    game.Wait(4.9f);
    EXPECT_THAT(Events(), IsEmpty());
    game.Wait(0.2f);
    EXPECT_THAT(Events(), ElementsAre("Late"));
    EXPECT_FALSE(Prefs::HasKey("TimeBetweenPopup"));
}

TEST_F(AnalyticsTest, RemoteValuesAreAppliedAndStayInForceWhenALaterFetchFails) {
    SetRemote(R"({"AdConfig": {"AdSetting_level": "0,10,20,30,40", "AdSetting_play": "0,0,0,0,0", "other": 1},
                  "level_show_rate": "7", "NewGame": "com.example.next", "SkinRescueSkip": "No thanks",
                  "TimeBetweenPopup": 45, "PopUpInternet": "", "Config": "{\"homeAd\": true}"})");
    Play("pref PopUpInternet \"AGAIN\" \n launch");
    EXPECT_TRUE(AnalyticsManager::Instance->config.homeAd);
    // The fetched Config sets homeAd alone, so a partial one leaves the other fields as they were.
    EXPECT_TRUE(AnalyticsManager::Instance->config.adConfirmPanel);
    EXPECT_THAT(game.Panels(), Contains("NewGamePanel"));
    EXPECT_TRUE(Front().isAllowShowInter(false));

    Play("network off \n launch");
    EXPECT_THAT(LogText(), HasSubstr("FAIL TO LOAD"));
    EXPECT_TRUE(Front().isAllowShowInter(false));
    const PrefValues stored = {{"AdSetting_time_normal", "60,60,60,60,60"},
                               {"level_show_rate", 7},
                               {"SkinRescueSkip", "No thanks"},
                               {"TimeBetweenPopup", 45},
                               {"PopUpInternet", "AGAIN"}};
    EXPECT_THAT(Prefs::All(), testing::IsSupersetOf(stored));
    EXPECT_THAT(LogText(), Not(HasSubstr("sdk-key")));
}

TEST_F(AnalyticsTest, ABadValueEndsTheApplyingAtItsKey) {
    SetRemote(R"({"AdConfig": {"AdSetting_time_reward": 20}, "level_show_rate": "abc", "TimeBetweenPopup": 45})");
    game.Launch();
    EXPECT_EQ(Prefs::GetString("AdSetting_time_reward"), "20");
    // The bad level_show_rate is met before this key and stops the rest, while
    // AdSetting_time_reward was applied earlier and stays, its number saved as text.
    EXPECT_FALSE(Prefs::HasKey("TimeBetweenPopup"));
    EXPECT_THAT(LogText(), HasSubstr("level_show_rate is not an integer"));
}

TEST_F(AnalyticsTest, MalformedRemoteValuesAreLoggedAndStopNoLaunch) {
    const std::pair<std::string, const char*> cases[] = {
        {"{ not json", "remote-config.json is malformed"},
        {"[1, 2]", "not a JSON object"},
        {std::string(100'000, '['), "nested too deeply"},
        {R"({"AdConfig": "{"})", "Bad remote value"},
        {R"({"Config": {"homeAd": "yes"}})", "must be boolean"},
        {R"({"TimeBetweenPopup": 99999999999})", "TimeBetweenPopup is not an integer"},
        {R"({"AdConfig": {"AdSetting_time_reward": "soon"}})", "AdSetting_time_reward is not an integer"},
        {R"({"AdConfig": {"AdSetting_play": "3,two,2,2,2"}})", "AdSetting_play is not a list"},
    };
    for (const auto& [json, complaint] : cases) {
        SetRemote(json);
        game.Launch();
        EXPECT_THAT(LogText(), HasSubstr(complaint));
    }

    Play("network off \n launch");
    // The offline launch fetches nothing, so bad values saved in the loop are still in force. The
    // earned interstitial meets one of them and is withheld with a log line instead of an
    // exception.
    EarnAnInterstitial();
    EXPECT_FALSE(Services().ShowInterstitialAd());
    EXPECT_THAT(LogText(), HasSubstr("Error: an ad rule"));
}

}  // namespace
