#include "engine/animation/Rig.h"
#include "level_screens/LevelScreensTest.h"
#include "screens/level/tutorial/HandTut.h"

namespace {

using TutorialTest = LevelScreensTest;

TEST_F(TutorialTest, HandsDoNotOutlastTheFirstTry) {
    Enter(1);
    HandTut::Instance->SetUp({1, 2});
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
    for (const char* clip : {"sword/run", "sword/attack1", "sword/idle1", "sword/run"}) {
        EXPECT_TRUE(game.RunUntil([&] { return hero.CurrentClip(0) == clip; }, 2)) << clip;
    }
}

}  // namespace
