/*
 * Gathers the mode buttons under a holder and starts a chosen mode directly.
 */
#include "screens/menus/modes/ModeButtonManager.h"

#include "engine/content/Schema.h"
#include "framework/flow/Controller.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/modes/ModeButton.h"

void ModeButtonManager::Describe(Schema<ModeButtonManager>& schema) {
    schema.Required("holder", &ModeButtonManager::holder).Field("buttons", &ModeButtonManager::buttons);
    schema.Operation("SetUp", &ModeButtonManager::SetUp).Operation("OnSelected", &ModeButtonManager::OnSelected);
}

void ModeButtonManager::SetUp() {
    // A list already set in the content is kept, and repeated calls do not search again.
    if (buttons.empty()) buttons = holder->GetAllInChildren<ModeButton>();
}

void ModeButtonManager::OnSelected(GameMode mode) {
    // The count of unlocked levels serves as the newest one's number, counted from 1.
    Controller::Instance->PlayChallenge(PrefInfo::GetTotalUnlockedLevel(mode), mode);
}
