#include "engine/ui/controls/Button.h"
#include "engine/ui/input/TapRouter.h"
#include "framework/panels/PanelManager.h"
#include "gameplay/hero/PlayerController.h"
#include "level_screens/LevelScreensTest.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"
#include "screens/menus/modes/SelectLevelPanel.h"

using testing::ElementsAre;

namespace {

/// The panels that ask nothing of the player: a count-down and a toast, each of which closes itself. The result is
/// played through below, as it shows its buttons only for a level that was won.
const std::set<std::string, std::less<>> UNANSWERED = {"GameUI", "LevelRewindPanel", "SmallNoticePanel", "ResultPanel"};
/// Those that offer a row of equals, each on a digit, rather than one main choice.
const std::set<std::string, std::less<>> ROWS = {"AchievementPanel", "LanguagePanel", "RandomCratePanel",
                                                 "SpecialSkinPromotePanel"};

constexpr std::string_view SET_UP = "SET UP GAME";

class KeysTest : public LevelScreensTest {
protected:
    /// Whether a button of the panel that a finger could press now also answers to the key.
    static bool TakesKey(const Panel& panel, KeyCode key) {
        return std::ranges::any_of(TapRouter::Get().TappableButtons(), [&](const TapRouter::Tappable& tappable) {
            const Button& button = *tappable.button;
            return button.node->IsWithin(*panel.node) && std::ranges::count(button.Keys(), key) > 0;
        });
    }

    /// How often a level was set up.
    int SetUps() const {
        const std::string log = LogText();
        int count = 0;
        for (size_t at = log.find(SET_UP); at != std::string::npos; at = log.find(SET_UP, at + 1)) ++count;
        return count;
    }

    void Press(KeyCode key, float thenWait = 0.3f) {
        game.PressKey(key);
        game.Wait(thenWait);
    }
};

TEST_F(KeysTest, EveryPanelHasAMainKeyAndAKeyThatLeavesIt) {
    Enter(12);
    for (Panel* panel : FindAll<Panel>()) {
        if (!panel->node->IsWithin(*PanelManager::Instance->node) || UNANSWERED.contains(panel->ClassName())) continue;
        SCOPED_TRACE(panel->ClassName());
        if (panel == SelectLevelPanel::Instance) {
            SelectLevelPanel::Instance->SetUp();
        } else {
            panel->Show();
        }
        // Long enough for the back key to come on, and for a close button that waits to show.
        game.Wait(2.2f);
        EXPECT_TRUE(TakesKey(*panel, ROWS.contains(panel->ClassName()) ? KeyCode::Digit1 : KeyCode::Enter))
            << testing::PrintToString(game.Buttons());

        Press(TakesKey(*panel, KeyCode::Backspace) ? KeyCode::Backspace : KeyCode::Back, 1);
        EXPECT_FALSE(panel->IsShowing());
        // Whatever the key led to is put away too, so that it covers none of the next.
        for (Panel* open : FindAll<Panel>()) {
            if (open->IsOpen() && open != &Hud()) open->Deactive();
        }
        Time::SetScale(1);
        game.Wait(0.2f);
    }
}

TEST_F(KeysTest, TheBackKeyAsksAtHomeWhetherToQuit) {
    game.Launch();
    Press(KeyCode::Back, 1.1f);
    EXPECT_THAT(game.Panels(), ElementsAre("QuitPanel"));
    Press(KeyCode::Backspace, 1);
    EXPECT_THAT(game.Panels(), ElementsAre());
    Press(KeyCode::Back, 1.1f);
    Press(KeyCode::Enter, 1);
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(KeysTest, ALevelIsPausedAnsweredAndLeftByKeys) {
    Enter(3);
    for (const KeyCode pause : {KeyCode::Back, KeyCode::P}) {
        Press(pause);
        EXPECT_THAT(game.Panels(), ElementsAre("GameUI", "SettingPanel"));
        Press(KeyCode::Enter, 1.1f);
        EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));
    }
    const int setUps = SetUps();
    Press(KeyCode::P);
    Press(KeyCode::R, 1);
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));
    EXPECT_EQ(SetUps(), setUps + 1);

    DieForGood();
    Press(KeyCode::Enter);
    EXPECT_TRUE(game.CurrentAd());
    game.FinishAd();
    game.Await("the respawn", [] { return !Hero().isDead; });

    game.Wait(1);
    DieForGood();
    Press(KeyCode::Backspace, 1.5f);
    AwaitPanel("ResultPanelFail");
    Press(KeyCode::Enter, 1.5f);
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));

    // The gift keeps the back key off while it holds the game still.
    SpecialGiftPanel::Instance->SetUp(GiftType::Coin);
    Press(KeyCode::Back, 2.5f);
    EXPECT_TRUE(IsUp("SpecialGiftPanel"));
    Press(KeyCode::Backspace, 1);
    EXPECT_THAT(game.Panels(), ElementsAre("GameUI"));

    Win();
    game.Wait(2);
    Press(KeyCode::Enter);
    game.Await("the next level", [] { return Flow().currentLevel == 4; });
}

}  // namespace
