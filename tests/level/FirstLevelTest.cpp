#include "framework/flow/GameController.h"
#include "support/GameTest.h"

namespace {

using FirstLevelTest = GameTest;

// The tutorial never gives the left button back, so neither the key nor the door may be left behind.
TEST_F(FirstLevelTest, ItIsWonAtAnyPaceWithoutTurningBack) {
    for (const float pause : {0.0f, 0.2f, 0.7f, 2.0f}) {
        Play("pref MoveTut 0\nlaunch");
        game.Start(GameMode::Block, 1);
        for (int round = 0; round < 200 && !GameController::Instance->isLevelDone; ++round) {
            game.Hold(PlayerInput::Right);
            game.Wait(0.1f + pause);
            game.Press(PlayerInput::Attack);
            game.Press(PlayerInput::Jump);
            game.Wait(0.2f);
            game.Release(PlayerInput::Right);
            game.RunFrames(1);
        }
        EXPECT_TRUE(GameController::Instance->isLevelDone) << "with pauses of " << pause << " s";
    }
}

}  // namespace
