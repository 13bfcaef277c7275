/*
 * Runs the launched game, raises its message boxes, toast, promotion and badge, and checks their
 * text, timing and closing. Panels are mostly set up through their static Instance, while taps,
 * waits and the back key go through Play scripts. Preferences are written before the launch they
 * should affect, and waits are placed on either side of each time limit.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "screens/menus/achievements/AchievementData.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/messages/MessagePanel2.h"
#include "screens/menus/messages/NewGamePanel.h"
#include "screens/menus/messages/SmallNoticePanel.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsSupersetOf;

class MessagesTest : public GameTest {
protected:
    // The text must match a whole label, and the panel must be open, so text left in a closed
    // panel does not count.
    static bool Shows(const Panel& panel, std::string_view text) {
        const auto labels = panel.node->GetAllInChildren<Label>();
        return panel.IsOpen() && std::ranges::any_of(labels, [&](Label* label) { return label->Text() == text; });
    }
};

TEST_F(MessagesTest, OnlyTheDefaultTitleIsTranslated) {
    Play("pref Language \"vi\" \n launch");
    MessagePanel& panel = *MessagePanel::Instance;
    panel.SetUp("One", "MESSAGE");
    EXPECT_TRUE(Shows(panel, "Thông báo"));
    // The comparison is case-sensitive: "MESSAGE" gives way to the translation, while "Message"
    // stays as passed.
    panel.SetUp("Two", "Message");
    EXPECT_TRUE(Shows(panel, "Message") && Shows(panel, "Two"));
}

TEST_F(MessagesTest, TheLevelSelectionSaysThatMoreLevelsAreComing) {
    Play("pref Language \"kr\" \n launch \n tap SelectLevelPanel.SetUp \n tap MessagePanel.ShowComingSoon");
    EXPECT_TRUE(Shows(*MessagePanel::Instance, "곧 만나요!"));
    Play("tap MessagePanel.Close \n wait 1 \n tap SelectLevelPanel.Next");
}

TEST_F(MessagesTest, TheToastLetsTapsAndTheBackKeyThroughAndClosesItselfWhileTimeStands) {
    game.Launch();
    SmallNoticePanel& toast = *SmallNoticePanel::Instance;
    MessagePanel::Instance->ShowComingSoon();
    game.Wait(1.1f);
    toast.SetUp("First", {});
    Play("wait 0.5");
    EXPECT_THAT(game.Buttons(), Contains("MessagePanel.Close"));
    // The back key reaches the message box below the toast. The toast still shows about 2.5
    // seconds after its SetUp (0.5 + 2).
    Play("press back \n wait 2");
    EXPECT_FALSE(MessagePanel::Instance->IsOpen());
    EXPECT_TRUE(Shows(toast, "First"));

    // With scaled time stopped, the toast must still be open after 2.5 seconds and closed by 3.5,
    // so it has to count unscaled time.
    Time::SetScale(0);
    toast.SetUp("Second", {});
    game.Wait(2.5f);
    EXPECT_TRUE(Shows(toast, "Second"));
    game.Wait(1);
    EXPECT_FALSE(toast.IsOpen());
}

TEST_F(MessagesTest, ThePromotionHoldsThePlayerForTwoSecondsAndEncodesItsStoreAddress) {
    Play("pref NewGame \"a b&c\" \n launch");
    NewGamePanel::Instance->SetUp();
    // Back is pressed at 1.5 seconds, inside the two-second hold, so 0.3 seconds later the panel
    // still offers Open alone.
    Play("wait 1.5 \n press back \n wait 0.3");
    EXPECT_THAT(game.Buttons(), ElementsAre("NewGamePanel.Open"));

    Play("tap NewGamePanel.Open \n wait 1.5 \n press back \n wait 0.5");
    EXPECT_THAT(game.device.openedURLs, ElementsAre(EndsWith("a%20b%26c")));
    EXPECT_FALSE(NewGamePanel::Instance->IsOpen());
    EXPECT_THAT(Events(), IsSupersetOf({"NewGamePanel_Skipclick", "NewGamePanel_OpenStore"}));
}

TEST_F(MessagesTest, ThePromotionCanBeClosedOverAPanelThatHasStoppedTheClock) {
    game.Launch();
    Time::SetScale(0);
    NewGamePanel::Instance->SetUp();
    game.Tap("NewGamePanel.Close");
}

TEST_F(MessagesTest, TheConnectionBoxWorksInTheLoaderAndTakesItsButtonTextFromTheRemoteValue) {
    // The value is stored before the loader scene starts, so the box finds it when it is set up.
    Play(R"(pref PopUpInternet "ONCE MORE")");
    game.LaunchScene("loader");
    game.RunFrames(1);
    MessagePanel2& panel = *MessagePanel2::Instance;
    panel.SetUp("No network", "Oops");
    EXPECT_TRUE(Shows(panel, "ONCE MORE"));
    panel.Close();
    game.Wait(0.3f);
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(MessagesTest, ABadgeDropsIntoPlaceAndThenPulses) {
    game.Launch();
    Node& badge = Spawn("{template: menus/notice_icon, NoticeIcon.useOpenningEffect: true}");
    game.RunFrames(1);
    EXPECT_EQ(badge.LocalScale().x, 2);
    EXPECT_EQ(badge.Get<Image>()->color.a, 0);

    // After 75 more frames the badge is nearly opaque and at about 1.071 of its size; 20 frames
    // later it is at about 0.929.
    game.RunFrames(63 + 12);
    EXPECT_GT(badge.Get<Image>()->color.a, 0.98f);
    EXPECT_NEAR(badge.LocalScale().x, 1 + 1 / 14.0f, 0.001f);
    game.RunFrames(20);
    EXPECT_NEAR(badge.LocalScale().x, 1 - 1 / 14.0f, 0.001f);
}
