/*
 * Checks when the tutorial hands and bubbles appear, where they point and when they go. Some tests
 * play the real opening levels from a launch, others spawn a single tutorial template into a level
 * that is already running. Whether a hint was seen before is kept in saved values such as
 * FirstTutHand, so the order of launches, starts and retries decides what may show. Positions
 * along the level are reached by moving the hero directly.
 */
#include "engine/animation/Rig.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "gameplay/level/pickups/SuplyBox.h"
#include "level_screens/LevelScreensTest.h"
#include "screens/level/tutorial/HanTutLevel1.h"
#include "screens/level/tutorial/HandMove.h"
#include "screens/level/tutorial/HandTut.h"
#include "screens/level/tutorial/TutPopUp1.h"

namespace {

class TutorialTest : public LevelScreensTest {
protected:
    /// The live one in the running level, and not the copy that the level keeps hidden.
    template <class T>
    static const Node* Live() {
        for (const Ref<T>& each : FindAll<T>()) {
            if (each->node->IsLive()) return each->node;
        }
        return nullptr;
    }

    // Changes only x and keeps the height, so the hero stays at the level he was standing on.
    static void PutHero(float x) {
        Node& hero = *PlayerManager::Instance->selectedPlayer->node;
        hero.SetPosition({x, hero.Position().y});
    }
};

TEST_F(TutorialTest, LevelOnesHandAtTheDoorIsShownOnAFreshInstallsFirstPlayOnly) {
    Play("launch \n start Block 1");
    EXPECT_EQ(Prefs::GetInt("FirstTutHand"), 1);
    ASSERT_NE(Live<HanTutLevel1>(), nullptr);
    game.Wait(1.5f);
    // Kept in a local because the iterator found below points into it.
    const auto events = Events();
    const auto logged = std::ranges::find_if(events, [](const std::string& e) { return e.starts_with("Tut_Level1_"); });
    ASSERT_NE(logged, events.end());
    EXPECT_THAT(*logged, testing::MatchesRegex("Tut_Level1_Version_[0-9_]+"));

    Play("tap GameUI.ToHome \n start Block 1");
    EXPECT_EQ(Live<HanTutLevel1>(), nullptr);
    EXPECT_EQ(std::ranges::count_if(Events(), [](const std::string& e) { return e.starts_with("Tut_Level1_"); }), 1);
}

TEST_F(TutorialTest, LevelOnesLessonBubbleGoesOnceTheHeroHasFought) {
    Play("launch \n start Block 1");
    // The node is looked up while the bubble is live, since Live finds nothing once it has closed.
    const Node* lesson = Live<TutPopUp1>();
    ASSERT_NE(lesson, nullptr);
    ASSERT_NE(Live<HandMove>(), nullptr) << "the leap onto the step";
    PutHero(1);
    game.Await(
        "the bubble to close", [&] { return !lesson->IsActive(); }, 1);
}

TEST_F(TutorialTest, LevelTwoPointsAtItsFirstCrateUntilTheHeroHasGonePast) {
    Play("pref MoveTut 1 \n launch \n start Block 2");
    const Node& hand = *HandTut::Instance->node;
    PutHero(24);
    // The hero walks the last stretch up to the crate himself. He is later put at 32, beyond it,
    // where the hand has to go.
    game.Hold(PlayerInput::Right);
    game.Await(
        "the hand", [&] { return hand.IsActive(); }, 1);
    game.Release(PlayerInput::Right);
    EXPECT_LT(Distance(hand.Position(), Find<SuplyBox>("Crate").node->Position()), 0.5f);
    PutHero(32);
    game.Await(
        "the hand to go", [&] { return !hand.IsActive(); }, 1);
}

TEST_F(TutorialTest, HandsDoNotOutlastTheFirstTry) {
    Enter(1);
    HandTut::Instance->SetUp({1, 2});
    // Clearing the flag lets the first hand show once more, although level 1 has already been
    // entered.
    Prefs::SetInt("FirstTutHand", 0);
    EXPECT_TRUE(Spawn("template: tutorial/first_hand").IsActive());
    game.Tap("GameUI.Retry");
    EXPECT_FALSE(HandTut::Instance->node->IsActive());
    EXPECT_FALSE(Spawn("template: tutorial/first_hand").IsActive());
}

TEST_F(TutorialTest, TheDraggingHandGoesRoundItsCycle) {
    Enter(2);
    const Node& hand = *Spawn("{template: tutorial/drag_hand, to: [2.7, 0]}").Find("Hand");
    struct Moment {
        float after;
        float x;
        float scale;
    };
    // Each wait adds to the ones before. The hand is hidden at 0.4 s, shown at the start at 0.9,
    // halfway at 1.25 and at the end, 2.7, at 1.75. By 2.25 s it is hidden at the start again, and
    // at 2.75 it is back in view, so the cycle repeats.
    for (const Moment& moment :
         {Moment{0.4f, 0, 0}, {0.5f, 0, 1}, {0.35f, 1.35f, 1}, {0.5f, 2.7f, 1}, {0.5f, 0, 0}, {0.5f, 0, 1}}) {
        game.Wait(moment.after);
        EXPECT_NEAR(hand.LocalPosition().x, moment.x, 0.2f);
        EXPECT_EQ(hand.LocalScale().x, moment.scale);
    }
}

TEST_F(TutorialTest, APopUpPlaysItsFigures) {
    Enter(2);
    const Rig& hero = *Spawn("template: tutorial/attack_popup").Find("Hero")->Get<Rig>();
    // Each clip gets up to 2 s to follow the one before, and the second run at the end shows that
    // the figures start over.
    for (const char* clip : {"sword/run", "sword/attack1", "sword/idle1", "sword/run"}) {
        EXPECT_TRUE(game.RunUntil([&] { return hero.CurrentClip(0) == clip; }, 2)) << clip;
    }
}

}  // namespace
