#pragma once

#include "framework/panels/Panel.h"

/// After the last main level, offers to play on with levels drawn at random.
class RandomLevelPanel : public Panel {
public:
    static inline Ref<RandomLevelPanel> Instance;

    static void Describe(Schema<RandomLevelPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp() { Show(); }
    void PlayRandom();
};
