#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"
#include "screens/menus/modes/ChallengeMode.h"

class Image;
class Label;

/// Good news about a challenge mode, under its name and picture.
class ChallengeNewsPanel : public Panel {
public:
    static void Describe(Schema<ChallengeNewsPanel>& schema);

protected:
    void Announce(GameMode mode, float volume);

private:
    Ref<Label> modeText;
    Ref<Image> previewImg;
    ChallengeSprites previewSprites;
    AudioClip clip;
};
