#pragma once

#include "screens/level/milestones/ChallengeNewsPanel.h"

class Label;

/// Congratulates on the last open level of a challenge mode, and leads back to the main mode.
class FinishChallengePanel : public ChallengeNewsPanel {
public:
    static inline Ref<FinishChallengePanel> Instance;

    static void Describe(Schema<FinishChallengePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(GameMode mode);
    void PlayNormalLevel();
    void OnBack() override { PlayNormalLevel(); }

private:
    Ref<Label> playText;
};
