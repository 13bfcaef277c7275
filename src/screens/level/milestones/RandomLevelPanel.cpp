/*
 * Draws a level at random from the second one on and starts it in the main mode. It also sets that
 * level's round to zero and raises the flag that the result panel reads to show "RANDOM LEVEL" and
 * to hold back the challenge announcement.
 */
#include "screens/level/milestones/RandomLevelPanel.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/progress/PrefInfo.h"

namespace {

constexpr int LOWEST_LEVEL = 2;

}  // namespace

void RandomLevelPanel::Describe(Schema<RandomLevelPanel>& schema) {
    schema.Extends<Panel>().Operation("PlayRandom", &RandomLevelPanel::PlayRandom);
}

void RandomLevelPanel::PlayRandom() {
    const int level = Random().Range(LOWEST_LEVEL, Controller::Instance->GetTotalLevel(GameMode::Block));
    Controller::Instance->PlayChallenge(level, GameMode::Block);
    PrefInfo::SetRound(level, GameMode::Block, 0);
    GameController::Instance->isPlayRandom = true;
    Close();
}
