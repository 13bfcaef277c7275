/*
 * Opens the shared message box with a text and a title; the coming-soon variant feeds a fixed
 * localized message through the same path.
 */
#include "screens/menus/messages/MessagePanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Localization.h"

void MessagePanel::Describe(Schema<MessagePanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("messageText", &MessagePanel::messageText).Required("titleText", &MessagePanel::titleText);
    schema.Operation("ShowComingSoon", &MessagePanel::ShowComingSoon);
}

void MessagePanel::SetUp(const std::string& message, const std::string& title, bool overrideBack) {
    messageText->SetText(message);
    // The default is compared by value, so a caller that passes "MESSAGE" itself also gets the
    // localized word.
    titleText->SetText(title == DEFAULT_TITLE ? Localization::Text("/Common/MessageText") : title);
    this->overrideBack = overrideBack;
    Show();
}

void MessagePanel::ShowComingSoon() {
    SetUp(Localization::Text("/Common/ComingSoonText"));
}
