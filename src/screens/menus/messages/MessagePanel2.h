#pragma once

#include <string>

#include "framework/panels/Panel.h"

class Label;

/// The box for connection trouble. It makes no sound and is not on the back key's stack, so it works in any scene.
class MessagePanel2 : public Panel {
public:
    static inline Ref<MessagePanel2> Instance;

    static void Describe(Schema<MessagePanel2>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(const std::string& message, const std::string& title, bool overrideBack = false);
    void Close() override;

private:
    bool UsesBackKey() const override { return false; }

    Ref<Label> messageText;
    Ref<Label> titleText;
    Ref<Label> retryText;
};
