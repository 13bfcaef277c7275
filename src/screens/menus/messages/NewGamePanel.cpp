/*
 * Opens a promotion that holds the player for two real seconds: `SetUp` hides the skip button and
 * blocks the back key, then a routine lifts both. The block sits in the shared
 * `BackButtonController`, so it is not limited to this panel, and it lasts until the routine has
 * run its course.
 */
#include "screens/menus/messages/NewGamePanel.h"

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "framework/panels/BackButtonController.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float SECONDS_BEFORE_SKIP = 2;

}  // namespace

void NewGamePanel::Describe(Schema<NewGamePanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("skipBtn", &NewGamePanel::skipBtn).Operation("Open", &NewGamePanel::Open);
}

void NewGamePanel::SetUp() {
    skipBtn->SetActive(false);
    BackButtonController::Instance->canBack = false;
    overrideBack = true;
    Show();
    Start(DoActiveSkip());
}

Routine NewGamePanel::DoActiveSkip() {
    // In real time, for it may cover a panel that has stopped the clock.
    co_await RealSeconds(SECONDS_BEFORE_SKIP);
    BackButtonController::Instance->canBack = true;
    skipBtn->SetActive(true);
    AnalyticsManager::Instance->LogEvent("NewGamePanel_Skipclick");
}

void NewGamePanel::Open() {
    // The stored `NewGame` value selects the app, so the promotion can change without a change
    // here.
    MasterControl::Instance->OpenURL(MasterControl::Instance->StorePage(Prefs::GetString("NewGame")));
    AnalyticsManager::Instance->LogEvent("NewGamePanel_OpenStore");
}
