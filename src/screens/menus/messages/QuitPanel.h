#pragma once

#include "framework/panels/Panel.h"

/// Asks before the app is ended. `Show` opens it.
class QuitPanel : public Panel {
public:
    static inline Ref<QuitPanel> Instance;

    static void Describe(Schema<QuitPanel>& schema);

    void PostInit() override { Instance = this; }
    /// Tells the in-level display that the player wants to leave. It does not open the panel.
    void SetUp();
    void Quit();
};
