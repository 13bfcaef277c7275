/*
 * Opens the consent explanation and passes the player's go-ahead to AppTrackingListenner, while
 * the base class handles the return.
 */
#include "services/social/IOSTrackingPanel.h"

#include "engine/content/Schema.h"
#include "services/social/AppTrackingListenner.h"

void IOSTrackingPanel::Describe(Schema<IOSTrackingPanel>& schema) {
    schema.Extends<Panel>();
    schema.Operation("SetUp", &IOSTrackingPanel::SetUp).Operation("ShowDiaglog", &IOSTrackingPanel::ShowDiaglog);
}

void IOSTrackingPanel::SetUp() {
    isSettingsOpenned = false;
    Show();
}

void IOSTrackingPanel::ShowDiaglog() {
    // From here on the next regained focus counts as the player's return with an answer.
    isSettingsOpenned = true;
    AppTrackingListenner::Instance->ShowAskPanel();
}
