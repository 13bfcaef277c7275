#pragma once

#include "framework/panels/Panel.h"

class Label;

/// Spins while a rewarded ad that was asked for is loading, and offers a retry when none comes. Closing it leaves the
/// request pending.
class AdProgressPanel : public Panel {
public:
    static inline Ref<AdProgressPanel> Instance;

    static void Describe(Schema<AdProgressPanel>& schema);

    void PostInit() override { Instance = this; }

    /// Opens it in its waiting look.
    void SetUp();
    /// Changes to the failure look.
    void OnFail() { SetLoading(false); }
    void Retry();

private:
    bool UsesBackKey() const override { return false; }
    void OnFrame() override;
    void SetLoading(bool value);

    Ref<Label> messageText;
    Ref<Node> closeXBtn;
    Ref<Node> closeBtn;
    Ref<Node> retryBtn;
    Ref<Node> loading;
    bool isLoading = false;
};
