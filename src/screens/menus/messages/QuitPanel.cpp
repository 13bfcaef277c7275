#include "screens/menus/messages/QuitPanel.h"

#include "engine/content/Schema.h"
#include "engine/device/Device.h"

void QuitPanel::Describe(Schema<QuitPanel>& schema) {
    schema.Extends<Panel>();
    schema.Operation("Quit", &QuitPanel::Quit);
}

void QuitPanel::Quit() {
    Device::Get().Quit();
}
