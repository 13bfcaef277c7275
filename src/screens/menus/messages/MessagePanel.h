#pragma once

#include <string>

#include "framework/panels/Panel.h"

class Label;

/// The message box that every screen uses for a line of information.
class MessagePanel : public Panel {
public:
    /// Stands for the word in the player's language.
    static constexpr const char* DEFAULT_TITLE = "MESSAGE";

    static inline Ref<MessagePanel> Instance;

    static void Describe(Schema<MessagePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(const std::string& message, const std::string& title = DEFAULT_TITLE, bool overrideBack = false);
    void ShowComingSoon();

private:
    Ref<Label> messageText;
    Ref<Label> titleText;
};
