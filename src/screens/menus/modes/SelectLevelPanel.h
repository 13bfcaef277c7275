#pragma once

#include "screens/menus/modes/LevelPagePanel.h"

/// Lets the player pick any main level that has been reached.
class SelectLevelPanel : public LevelPagePanel {
public:
    static inline Ref<SelectLevelPanel> Instance;

    static void Describe(Schema<SelectLevelPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
};
