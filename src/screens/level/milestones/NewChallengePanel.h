#pragma once

#include <string_view>

#include "screens/level/milestones/ChallengeNewsPanel.h"

class Label;

/// Announces a challenge mode that has opened, or more levels of one.
class NewChallengePanel : public ChallengeNewsPanel {
public:
    static inline Ref<NewChallengePanel> Instance;

    static void Describe(Schema<NewChallengePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(GameMode mode);
    void PlayNow();
    void ContinueNormalMode();
    void OnBack() override {}

private:
    void LogChoice(std::string_view choice) const;

    Ref<Label> messageText;

    GameMode currentMode = GameMode::Dungeon;
};
