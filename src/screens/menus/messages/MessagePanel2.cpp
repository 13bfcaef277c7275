/*
 * Fills the connection box with the caller's texts and a retry caption from the preferences, opens
 * it through `Active` where `MessagePanel` uses `Show`, and logs its closing as a retry.
 */
#include "screens/menus/messages/MessagePanel2.h"

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Label.h"
#include "services/analytics/AnalyticsManager.h"

void MessagePanel2::Describe(Schema<MessagePanel2>& schema) {
    schema.Extends<Panel>();
    schema.Required("messageText", &MessagePanel2::messageText).Required("titleText", &MessagePanel2::titleText);
    schema.Required("retryText", &MessagePanel2::retryText);
}

void MessagePanel2::SetUp(const std::string& message, const std::string& title, bool /*overrideBack*/) {
    messageText->SetText(message);
    titleText->SetText(title);
    // The second argument is the caption for when nothing is stored.
    retryText->SetText(Prefs::GetString("PopUpInternet", "TRY AGAIN"));
    Active();
}

void MessagePanel2::Close() {
    PlayClosing();
    AnalyticsManager::Instance->LogEvent("NoConnection_TryAgain");
}
