#pragma once

#include "framework/panels/Panel.h"

/// Promotes another app of the same maker. It cannot be left during its first seconds.
class NewGamePanel : public Panel {
public:
    static inline Ref<NewGamePanel> Instance;

    static void Describe(Schema<NewGamePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    /// Opens the promoted app's page in the store.
    void Open();

private:
    Routine DoActiveSkip();

    Ref<Node> skipBtn;
};
