/*
 * Opens the main mode's level pages, with the current level as the last open one. If the home
 * screen refuses, nothing is shown or logged.
 */
#include "screens/menus/modes/SelectLevelPanel.h"

#include "engine/content/Schema.h"
#include "framework/flow/Controller.h"
#include "screens/menus/home/Home.h"
#include "services/analytics/AnalyticsManager.h"

void SelectLevelPanel::Describe(Schema<SelectLevelPanel>& schema) {
    schema.Extends<LevelPagePanel>().Operation("SetUp", &SelectLevelPanel::SetUp);
}

void SelectLevelPanel::SetUp() {
    if (!Home::Instance->TryOccupy()) return;
    ShowLevels(GameMode::Block, Controller::Instance->GetShownLevel(GameMode::Block));
    Show();
    AnalyticsManager::Instance->LogEvent("PANEL_SelectLevel_Open");
}
