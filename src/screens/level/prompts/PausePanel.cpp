/*
 * Names the running level and hands the player's choice to the game controller. Resume and Setting
 * merely close the panel, while the others also restart or leave the level.
 */
#include "screens/level/prompts/PausePanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "framework/flow/GameController.h"

namespace {

/// This panel counts chapters of its own.
constexpr int LEVELS_PER_SHOWN_CHAPTER = 4;

}  // namespace

void PausePanel::Describe(Schema<PausePanel>& schema) {
    schema.Extends<Panel>().Required("levelText", &PausePanel::levelText);
    schema.Operation("SetUp", &PausePanel::SetUp)
        .Operation("Resume", &PausePanel::Resume)
        .Operation("Setting", &PausePanel::Setting)
        .Operation("Retry", &PausePanel::Retry)
        .Operation("SelectLevel", &PausePanel::SelectLevel)
        .Operation("BackHome", &PausePanel::BackHome);
}

void PausePanel::SetUp() {
    Show();
    const int level = GameController::Instance->currentLevel;
    // Level 4 reads "Chapter 1-Level 4" and level 5 "Chapter 2-Level 5": the chapter moves on
    // every four levels, but the level number does not start again.
    levelText->SetText(fmt::format("Chapter {}-Level {}", (level - 1) / LEVELS_PER_SHOWN_CHAPTER + 1, level));
}

void PausePanel::Retry() {
    GameController::Instance->Retry();
    Close();
}

void PausePanel::SelectLevel() {
    Close();
    GameController::Instance->ToLevelMenu();
}

void PausePanel::BackHome() {
    Close();
    GameController::Instance->Close();
}
