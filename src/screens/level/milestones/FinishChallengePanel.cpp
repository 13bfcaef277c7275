/*
 * Announces a finished challenge mode and names the main-mode level that comes next. The button
 * and the back action both go through `PlayNormalLevel`, where the hearts decide between playing
 * on and the heart panel.
 */
#include "screens/level/milestones/FinishChallengePanel.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Localization.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/progress/HeartManager.h"
#include "screens/menus/counters/HeartPanel.h"

void FinishChallengePanel::Describe(Schema<FinishChallengePanel>& schema) {
    schema.Extends<ChallengeNewsPanel>().Required("playText", &FinishChallengePanel::playText);
    schema.Operation("PlayNormalLevel", &FinishChallengePanel::PlayNormalLevel);
}

void FinishChallengePanel::SetUp(GameMode mode) {
    playText->SetText(
        fmt::format("{0}\n<size=25><color=#63231B>{1} {2}", Localization::Text("/Common/PlayNormalModeText"),
                    Localization::Text("/Common/LevelText"), Controller::Instance->GetShownLevel(GameMode::Block)));
    Announce(mode, 1);
}

void FinishChallengePanel::PlayNormalLevel() {
    Close();
    // With at least one heart the main mode starts directly. With none, the game is closed first
    // and the heart panel opens afterwards.
    if (HeartManager::Instance->currentHeart > 0) return GameController::Instance->PlayNormalMode();
    GameController::Instance->Close();
    HeartPanel::Instance->SetUp();
}
