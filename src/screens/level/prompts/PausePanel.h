#pragma once

#include "framework/panels/Panel.h"

class Label;

/// A menu over a running level. It does not stop time.
class PausePanel : public Panel {
public:
    static inline Ref<PausePanel> Instance;

    static void Describe(Schema<PausePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();

    void Resume() { Close(); }
    void Setting() { Close(); }
    void Retry();
    void SelectLevel();
    void BackHome();

private:
    Ref<Label> levelText;
};
