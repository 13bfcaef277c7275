/*
 * Counts each showing of the reminder, then opens the settings page and leaves the report to the
 * base class when focus returns.
 */
#include "services/social/IOSTrackingReminderPanel.h"

#include "engine/content/Schema.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "framework/progress/SaturatingAdd.h"

void IOSTrackingReminderPanel::Describe(Schema<IOSTrackingReminderPanel>& schema) {
    schema.Extends<Panel>();
    schema.Operation("SetUp", &IOSTrackingReminderPanel::SetUp)
        .Operation("OpenSettings", &IOSTrackingReminderPanel::OpenSettings);
}

void IOSTrackingReminderPanel::SetUp() {
    isSettingsOpenned = false;
    // Raised before the panel shows, so the event reported on return includes this showing.
    Prefs::SetInt(POPUP_COUNT_KEY, SaturatingAdd(Prefs::GetInt(POPUP_COUNT_KEY), 1));
    Show();
}

void IOSTrackingReminderPanel::OpenSettings() {
    Device::Get().OpenURL("app-settings:");
    isSettingsOpenned = true;
}
