/*
 * Checks sharing, the tracking panels and the screenshot key by what they leave behind: log lines,
 * events, opened addresses and files. The log and the events pile up over a test, so the order of
 * the checks matters.
 */
#include "framework/flow/Controller.h"
#include "services/ServicesTest.h"
#include "services/social/AppTrackingListenner.h"
#include "services/social/IOSTrackingPanel.h"
#include "services/social/IOSTrackingReminderPanel.h"
#include "services/social/SocialManager.h"

namespace {

using SocialTest = ServicesTest;

TEST_F(SocialTest, SharingWhileLoggedOutOnlyLogsIn) {
    const auto share = [this] {
        SocialManager::Instance->ShareLink();
        game.Wait(0.1f);
    };
    Play("launch \n network off");
    share();
    EXPECT_THAT(LogText(), HasSubstr("User cancelled login"));
    Play("network on");
    // This share only logs in; the link goes out with the next one. The log keeps earlier lines,
    // so the check for no success must come before that.
    share();
    EXPECT_THAT(LogText(), Not(HasSubstr("ShareLink success!")));
    share();
    EXPECT_THAT(LogText(), HasSubstr("Download now: https://example.com/tovalin\"\nShareLink success!"));

    Play("network off");
    SocialManager::Instance->SendGameRequest();
    game.Wait(0.1f);
    EXPECT_THAT(LogText(), HasSubstr("request Error: no network"));
}

TEST_F(SocialTest, TrackingPanelsReportTheAnswerOnlyAfterTheirButton) {
    Play("pref ATTPopupCount 1 \n launch");
    IOSTrackingReminderPanel::Instance->SetUp();
    // The first trip comes before the button is tapped and must report nothing; a report from it
    // would raise one of the counts of 1 below.
    Play(
        "background \n foreground \n wait 1 \n tap IOSTrackingReminderPanel.OpenSettings \n background \n foreground "
        "\n wait 2");
    EXPECT_THAT(game.device.openedURLs, ElementsAre("app-settings:"));
    EXPECT_FALSE(IOSTrackingReminderPanel::Instance->IsOpen());

    AppTrackingListenner::Instance->isTest = true;
    IOSTrackingPanel::Instance->SetUp();
    Play("wait 2 \n press back \n tap IOSTrackingPanel.ShowDiaglog \n background \n foreground \n wait 2");
    EXPECT_THAT(Events(), Contains("ATAllow_002_Allow").Times(1));
    EXPECT_THAT(Events(), Contains("ATAllow_002_NotAllow").Times(1));
}

TEST_F(SocialTest, SpaceSavesAPictureOnlyInTestBuilds) {
    game.Launch();
    for (const bool isTest : {false, true}) {
        Controller::Instance->isTest = isTest;
        Input::Get().KeyDown(KeyCode::Space);
        Input::Get().KeyUp(KeyCode::Space);
        game.RunFrames(1);
        // The name is built after the frame has run, so it carries that frame's time, to two
        // decimals.
        EXPECT_EQ(exists(Path() / fmt::format("shot_{:.2f}.png", Time::Now())), isTest);
    }
}

}  // namespace
