/*
 * Announces new challenge levels and lets the player go to them or stay in the main mode. `SetUp`
 * must come first, because it stores the mode that `PlayNow` starts and `LogChoice` reports. Each
 * choice closes the panel, moves the game on and then logs itself.
 */
#include "screens/level/milestones/NewChallengePanel.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Localization.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "screens/level/result/ResultPanel.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int FIRST_LEVELS = 5;
constexpr float JINGLE_VOLUME = 0.7f;

}  // namespace

void NewChallengePanel::Describe(Schema<NewChallengePanel>& schema) {
    schema.Extends<ChallengeNewsPanel>().Required("messageText", &NewChallengePanel::messageText);
    schema.Operation("SetUp", &NewChallengePanel::SetUp).Operation("PlayNow", &NewChallengePanel::PlayNow);
    schema.Operation("ContinueNormalMode", &NewChallengePanel::ContinueNormalMode);
}

void NewChallengePanel::SetUp(GameMode mode) {
    currentMode = mode;
    // A highest level of 5 or less counts as a newly unlocked mode; from 6 on, the text speaks of
    // more levels.
    const bool isNew = Controller::Instance->GetMaxLevel(mode) <= FIRST_LEVELS;
    messageText->SetText(Localization::Text(isNew ? "/NewMode/NewModeUnlockedText" : "/NewMode/MoreLevelUnlockedText"));
    Announce(mode, JINGLE_VOLUME);
}

void NewChallengePanel::PlayNow() {
    Close();
    GameController::Instance->SetUp(Controller::Instance->GetShownLevel(currentMode), currentMode);
    LogChoice("PLAYNOW");
}

void NewChallengePanel::ContinueNormalMode() {
    Close();
    ResultPanel::Instance->SkipEndGame();
    GameController::Instance->NextLevel();
    LogChoice("CONTINUENORMALMODE");
}

void NewChallengePanel::LogChoice(std::string_view choice) const {
    // The mode is part of the event name, between the panel and the choice, so choices are counted
    // separately for each mode.
    AnalyticsManager::Instance->LogEvent(fmt::format("NEWCHALLENGEPANEL_{}_{}", NameOf(currentMode), choice));
}
