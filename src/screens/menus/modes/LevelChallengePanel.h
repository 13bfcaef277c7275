#pragma once

#include "screens/menus/modes/ChallengeMode.h"
#include "screens/menus/modes/LevelPagePanel.h"

class Image;

/// The levels of a challenge mode or, while that is locked, the way to open it.
class LevelChallengePanel : public LevelPagePanel {
public:
    static inline Ref<LevelChallengePanel> Instance;

    static void Describe(Schema<LevelChallengePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(GameMode mode);
    void PlayNormalLevel();

private:
    Ref<Label> modeNameText;
    Ref<Label> lockText;
    Ref<Label> normalLevelText;
    Ref<Node> unlockObj;
    Ref<Node> lockObj;
    ChallengeSprites modeSprites;
    ChallengeSprites modeDisableSprites;
    Ref<Image> modePreviewImg;
};
