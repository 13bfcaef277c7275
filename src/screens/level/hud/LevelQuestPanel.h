#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Label;
class Monster;

/// The kill quest: counts a level's monsters as they fall, and earns the bonus with the last of them.
class LevelQuestPanel : public Component {
public:
    static void Describe(Schema<LevelQuestPanel>& schema);
    static bool HasQuest(int level);

    void SetUp();
    void Hide() { node->SetActive(false); }
    void UpdateInfo();
    void OnKill(Monster& monster);

private:
    void OnCreate() override;

    Ref<Label> requireText;
    Ref<Node> finishMarkObj;
    AudioClip completeSFX;
    int totalMonster = 0;
    int totalKill = 0;
};
