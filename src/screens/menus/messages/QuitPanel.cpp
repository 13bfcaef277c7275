/*
 * Ends the app on request, while `SetUp` merely raises the in-level display's `isBack` flag.
 */
#include "screens/menus/messages/QuitPanel.h"

#include "engine/content/Schema.h"
#include "engine/device/Device.h"
#include "screens/level/hud/GameUI.h"

void QuitPanel::Describe(Schema<QuitPanel>& schema) {
    schema.Extends<Panel>();
    schema.Operation("Quit", &QuitPanel::Quit);
}

void QuitPanel::SetUp() {
    GameUI::Instance->isBack = true;
}

void QuitPanel::Quit() {
    Device::Get().Quit();
}
