/*
 * Plays the game through its keys and checks what the on-screen controls show and which hero they
 * steer. A test enters a level, holds or presses a key, lets time run, and then compares the
 * active children of the controls' node with the names it expects. Hero() looks up the selected
 * hero at each call, so after a switch it returns another one.
 */
#include "engine/graphics/Camera.h"
#include "framework/flow/GameController.h"
#include "gameplay/hero/IOnInteract.h"
#include "gameplay/hero/NoticeInteractObject.h"
#include "hero/HeroTest.h"

namespace {

using enum PlayerInput;
using testing::UnorderedElementsAre;

class ControlsTest : public HeroTest {
protected:
    /// The names of the buttons, texts and hands that are on.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Node& child : Controls().node->Children()) {
            if (child.IsActive()) names.push_back(child.name);
        }
        return names;
    }

    static auto IsNormalLayout() { return UnorderedElementsAre("Left", "Right", "Jump", "Attack"); }
};

TEST_F(ControlsTest, TheTutorialTeachesOneButtonAtATime) {
    Enter("yard", 1);
    EXPECT_THAT(Shown(), UnorderedElementsAre("TouchFilter", "Right", "MoveText", "RightHand"));

    game.Hold(Right);
    game.Wait(0.2f);
    EXPECT_THAT(Shown(), UnorderedElementsAre("Right", "MoveText"));
    game.Wait(2);
    // Right has been down for 2.2 s, yet he is only 4.5 from his start at -6: the lesson halts him
    // under a held key.
    EXPECT_NEAR(Hero().GetPos().x, -1.5f, 0.06f);
    EXPECT_THAT(Shown(), UnorderedElementsAre("TouchFilter", "Attack", "AttackLesson"));
    game.Release(Right);

    game.Press(Attack);
    EXPECT_THAT(Shown(), UnorderedElementsAre("Attack", "AttackLesson"));
    Spawn("{template: monsters/goblin, position: [-0.3, -4.5], hp: 10}");
    game.Wait(0.3f);
    game.Press(Attack);
    game.Wait(1.5f);
    EXPECT_THAT(Shown(), UnorderedElementsAre("TouchFilter", "Attack", "Right", "KeyLesson"));

    // Stays down to the end of the test. The last check needs that: once Jump has ended the lesson
    // he must run on without a new press.
    game.Hold(Right);
    game.Wait(2);
    EXPECT_NEAR(Hero().GetPos().x, 2.9f, 0.06f);
    EXPECT_THAT(Shown(), UnorderedElementsAre("TouchFilter", "Attack", "Right", "Jump", "JumpLesson"));

    game.Press(Jump);
    EXPECT_THAT(Shown(), UnorderedElementsAre("Attack", "Right", "Jump", "LastText"));
    EXPECT_GT(Hero().Velocity().y, 0);
    EXPECT_GT(Hero().Velocity().x, 0) << "a key that was held throughout counts again";
}

TEST_F(ControlsTest, ATutorialCutShortLeavesNothingOverTheNextTry) {
    Enter("yard", 1);
    GameController::Instance->SetUp(1, GameMode::Block);
    game.RunFrames(1);
    EXPECT_THAT(Shown(), IsNormalLayout());
    // The way to 4 leads past -1.5 and 2.9, where the lessons would stop him.
    RunRightTo(4);
    EXPECT_THAT(Shown(), IsNormalLayout());
}

struct Switchboard : Component, IOnInteract {
    void OnUse() override { ++uses; }
    int uses = 0;
};

TEST_F(ControlsTest, TheUseButtonStandsInForAttack) {
    Enter();
    Switchboard& board = Spawn("{name: Board}").Add<Switchboard>();
    Controls().RegisterInteract(board);
    EXPECT_THAT(Shown(), UnorderedElementsAre("Left", "Right", "Jump", "Use"));
    game.Press(Use);
    EXPECT_EQ(board.uses, 1);
    EXPECT_EQ(Clip(1), "open");

    Controls().UnRegisterInteract(board);
    EXPECT_THAT(Shown(), IsNormalLayout());

    Controls().RegisterInteract(board);
    // Destroyed while still registered, so Use is pressed with its object gone.
    board.node->Destroy();
    game.RunFrames(1);
    EXPECT_NO_THROW(game.Press(Use));
}

TEST_F(ControlsTest, APromptPopsUpAtItsFirstPlaceEveryTime) {
    Enter();
    Node& prompt = Spawn("{template: hero/prompt, position: [1, 2]}");
    NoticeInteractObject& notice = *prompt.Get<NoticeInteractObject>();
    // The second Show() follows the first Hide() after only 0.1 s and must still end in the same
    // place at full size. The long pause gives the last Hide() time to switch the prompt off.
    for (const float pause : {0.1f, 1.0f}) {
        notice.Show();
        game.Wait(1);
        EXPECT_NEAR(Distance(prompt.LocalPosition(), {0, 1.5f}), 0, 0.08f);
        EXPECT_NEAR(prompt.LocalScale().x, 1, 0.02f);
        notice.Hide();
        game.Wait(pause);
    }
    EXPECT_FALSE(prompt.IsActive());
}

TEST_F(ControlsTest, SwitchingStopsOneHeroAndSteersTheOther) {
    Enter("yard_for_two");
    // Kept from before the switch, as Hero() will then return the other one.
    const PlayerController& first = Hero();
    game.Hold(Left);
    game.Wait(0.2f);
    game.Hold(Switch);
    game.RunFrames(1);
    const float stoppedAt = first.GetPos().x;
    // Left is still held here and now has to move the second hero alone.
    game.Wait(0.2f);
    game.Release(Left);
    game.Wait(3);

    EXPECT_EQ(Hero().id, 1);
    EXPECT_NEAR(first.GetPos().x, stoppedAt, 0.01f);
    EXPECT_NEAR(Hero().GetPos().x, -4, 0.15f);
    EXPECT_NEAR(Camera::Main()->node->Position().x, Hero().GetPos().x, 0.05f);
}

TEST_F(ControlsTest, AHeroWhoRunsOutOfTheOverviewTakesNoOrders) {
    Enter();
    PlayerManager::Instance->Zoom(true);
    HoldUntil(Right, [] { return !Hero().isVisible; });
    const float x = Hero().GetPos().x;
    // Held across the end of the overview: ignored until then, it takes effect without a second
    // press.
    game.Hold(Left);
    game.Wait(0.3f);
    EXPECT_NEAR(Hero().GetPos().x, x, 0.01f);

    PlayerManager::Instance->Zoom(false);
    game.Wait(1);
    EXPECT_LT(Hero().GetPos().x, x - 2);
}

TEST_F(ControlsTest, ALevelWithoutAHeroIsAContentError) {
    Enter();
    EXPECT_THAT([&] { Spawn("{PlayerManager: {}}"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("no hero")));
}

}  // namespace
