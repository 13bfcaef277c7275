/*
 * Opens an invitation with a localized text and, once accepted, closes it before `GameController`
 * starts the main mode. Text keys are looked up at each opening, so the text follows the language
 * in use then.
 */
#include "screens/menus/modes/PlayNormalModePanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "framework/flow/GameController.h"

void PlayNormalModePanel::Describe(Schema<PlayNormalModePanel>& schema) {
    schema.Extends<Panel>().Required("text", &PlayNormalModePanel::text);
    schema.Operation("SetUp", &PlayNormalModePanel::SetUp).Operation("SetUpNormal", &PlayNormalModePanel::SetUpNormal);
    schema.Operation("PlayNormalLevel", &PlayNormalModePanel::PlayNormalLevel);
}

void PlayNormalModePanel::ShowWith(std::string_view key) {
    text->SetText(Localization::Text(key));
    Show();
}

void PlayNormalModePanel::PlayNormalLevel() {
    Close();
    GameController::Instance->PlayNormalMode();
}
