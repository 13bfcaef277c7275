#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"

class Label;

/// Counts the level's number down when the answer mode sets the player back, and then closes by itself.
class LevelRewindPanel : public Panel {
public:
    static inline Ref<LevelRewindPanel> Instance;

    static void Describe(Schema<LevelRewindPanel>& schema);

    void PostInit() override;
    void SetUp(int from, int to);

private:
    Routine DoRewind(int from, int to);
    Routine DoCountDown(int from, int to);
    Routine DoRecover();

    Ref<Label> levelText;
    AudioClip rewindSFX;
    float fullSize = 0;
};
