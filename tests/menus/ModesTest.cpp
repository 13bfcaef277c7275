/*
 * Drives the level selection, the mode buttons and the challenge panel, and checks which pages,
 * marks and panels appear and which level starts. Progress is set through preferences, either
 * before the launch or by PrefInfo while the game runs. Page turns the live level buttons into a
 * string of marks, so one comparison covers a whole page. Tests that go on to start a level first
 * register a fixture level for it.
 */
#include "engine/ui/input/Input.h"
#include "menus/MenuTest.h"
#include "screens/menus/modes/LevelButton.h"
#include "screens/menus/modes/LevelChallengePanel.h"
#include "screens/menus/modes/ModeButton.h"
#include "screens/menus/modes/PlayNormalModePanel.h"
#include "screens/menus/modes/SelectLevelPanel.h"
#include "screens/menus/shop/ShopPanel.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ModesTest : public MenuTest {
protected:
    /// A mark for each level on show: "o" open, "*" current, "-" locked.
    static std::string Page(const Panel& panel) {
        std::string marks;
        panel.node->ForEach<LevelButton>([&](const LevelButton& button) {
            // Selection is asked first, so a button that is both selected and locked is marked as
            // current.
            if (button.node->IsLive()) marks += button.isSelected ? '*' : button.isLocked ? '-' : 'o';
        });
        return marks;
    }

    // Moves sideways only; negative pixels go left, towards the next page. The press gets a frame
    // of its own, while move and release share the next one.
    void Swipe(Vec2 from, float pixels) {
        Input::Get().FingerDown(0, from);
        game.RunFrames(1);
        Input::Get().FingerMove(0, from + Vec2{pixels, 0});
        Input::Get().FingerUp(0, from + Vec2{pixels, 0});
        game.RunFrames(1);
    }
};

TEST_F(ModesTest, LevelSelectionOpensOnThePageOfTheCurrentLevel) {
    // A page holds 12 levels, so 13 is the first cell of page 2. The last page has 11 cells, 22 *
    // 12 + 11 = 275 levels, and an unlocked level of 276 therefore falls back to the last cell.
    const std::tuple<int, std::string, std::string> cases[] = {{1, "1/23", "*-----------"},
                                                               {12, "1/23", "ooooooooooo*"},
                                                               {13, "2/23", "*-----------"},
                                                               {276, "23/23", "oooooooooo*"}};
    game.Launch();
    for (const auto& [unlocked, number, marks] : cases) {
        PrefInfo::SetTotalUnlockedLevel(unlocked);
        // The panel is opened anew for each case, as the page is chosen on opening.
        game.Tap("SelectLevelPanel.SetUp");
        EXPECT_THAT(Texts(*SelectLevelPanel::Instance), Contains(number));
        EXPECT_EQ(Page(*SelectLevelPanel::Instance), marks);
        game.Tap("SelectLevelPanel.Close");
    }
}

TEST_F(ModesTest, ArrowsAndSwipesTurnThePagesRoundAndASwipeStartsNoLevel) {
    LaunchAt(13);
    // Level 13 opens page 2, so two steps back go to page 1 and then round to page 23.
    Play("tap SelectLevelPanel.SetUp \n tap SelectLevelPanel.Previous \n tap SelectLevelPanel.Previous \n wait 0.4");
    const auto isOn = [](std::string page) {
        return std::ranges::count(Texts(*SelectLevelPanel::Instance), page) == 1;
    };
    EXPECT_TRUE(isOn("23/23"));
    game.Tap("SelectLevelPanel.Next");
    EXPECT_TRUE(isOn("1/23"));

    const Vec2 besideButtons{200, 150};
    const Vec2 onALevel{575, 360};
    // The limit lies between these two swipes: 30 pixels leave the page alone and 31 turn it.
    Swipe(besideButtons, -30);
    EXPECT_TRUE(isOn("1/23"));
    // This swipe begins on a level button, and the panel check at the end shows that it did not
    // count as a tap on it.
    Swipe(onALevel, -31);
    EXPECT_TRUE(isOn("2/23"));
    Swipe(besideButtons, 200);
    EXPECT_TRUE(isOn("1/23"));
    EXPECT_THAT(game.Panels(), ElementsAre("SelectLevelPanel"));
}

TEST_F(ModesTest, OnlyAnOpenLevelStartsAndNoOtherMenuOpensMeanwhile) {
    UseFixtureLevel("yard", 2);
    LaunchAt(3);
    game.Tap("SelectLevelPanel.SetUp");
    // Both menus are asked to open over the level selection. Neither may appear in the list of
    // panels below.
    ShopPanel::Instane->SetUp();
    LevelChallengePanel::Instance->SetUp(GameMode::Dungeon);
    // Level 3 is the highest unlocked, so tapping 4 brings up a message instead of a level.
    Play("wait 0.4 \n tap LevelButton.Select 4");
    EXPECT_THAT(game.Panels(), ElementsAre("SelectLevelPanel", "MessagePanel"));

    Play("tap MessagePanel.Close \n tap LevelButton.Select 2 \n wait 0.3");
    // Shortly after the choice no button may be left to tap, which keeps a second choice from
    // interfering with the start.
    EXPECT_THAT(game.Buttons(), ElementsAre());
    EXPECT_EQ(StartedLevel(), 2);
}

TEST_F(ModesTest, TheDungeonIsLockedUntilLevel12IsCleared) {
    UseFixtureLevel("yard", 12);
    UseFixtureLevel("yard", 1, GameMode::Dungeon);
    LaunchAt(12);
    const ModeButton& button = Find<ModeButton>();
    EXPECT_THAT(Texts(button), Contains("<sprite=4>Lv.12"));
    game.Tap("ModeButton.OnSelected");
    // An empty string means that no level button is live while the mode is locked.
    EXPECT_EQ(Page(*LevelChallengePanel::Instance), "");
    EXPECT_THAT(Texts(*LevelChallengePanel::Instance), Contains(HasSubstr("Clear level 12")));
    game.Tap("LevelChallengePanel.PlayNormalLevel");
    EXPECT_EQ(StartedLevel(), 12);

    // An unlocked level of 13 means that level 12 is cleared, which is what opens the dungeon.
    PrefInfo::SetTotalUnlockedLevel(13);
    GameController::Instance->Close();
    EXPECT_THAT(Texts(button), Contains("00/05"));
    EXPECT_TRUE(NodeIn(button, "Notice").IsLive());
    LevelChallengePanel::Instance->SetUp(GameMode::Dungeon);
    EXPECT_EQ(Page(*LevelChallengePanel::Instance), "*-----------");
    LevelChallengePanel::Instance->node->GetInChildren<LevelButton>()->Select();
    EXPECT_EQ(StartedLevel(), 1);
    EXPECT_EQ(GameController::Instance->currentMode, GameMode::Dungeon);
}

TEST_F(ModesTest, AModeGoesNoFurtherThanItIsOpenAndTheLastTwoAreStillToCome) {
    // The stored dungeon level 6 is beyond the five that are open, so the fifth is marked current
    // and the other seven cells stay locked.
    LaunchAt(13, "pref TotalUnlockedLevel_Dungeon 6");
    EXPECT_THAT(Texts(Find<ModeButton>()), Contains("05/05"));
    EXPECT_FALSE(NodeIn(Find<ModeButton>(), "Notice").IsLive());
    game.Tap("ModeButton.OnSelected");
    EXPECT_EQ(Page(*LevelChallengePanel::Instance), "oooo*-------");

    Play("tap LevelChallengePanel.Close \n tap ModeButton.OnSelected 3");
    EXPECT_THAT(game.Panels(), ElementsAre("FinishEndlessPanel"));
}

TEST_F(ModesTest, TheInvitationLeadsFromAChallengeToTheMainMode) {
    UseFixtureLevel("yard", 13);
    UseFixtureLevel("yard", 1, GameMode::Dungeon);
    LaunchAt(13);
    game.Start(GameMode::Dungeon, 1);
    PlayNormalModePanel::Instance->SetUp();
    game.Tap("PlayNormalModePanel.PlayNormalLevel");
    // The button leads to the highest unlocked main level, 13, and not to the number of the
    // challenge level being played.
    EXPECT_EQ(GameController::Instance->currentLevel, 13);
    EXPECT_EQ(GameController::Instance->currentMode, GameMode::Block);
}
