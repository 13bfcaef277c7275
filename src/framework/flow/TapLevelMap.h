#pragma once

#include "framework/flow/LevelMap.h"

class Monster;

/// The map of every level: counts kills and right answers, and turns a win or a loss into its closing sequence.
class TapLevelMap : public LevelMap {
public:
    static inline Event<Monster&> onKill;

    static void Describe(Schema<TapLevelMap>& schema);
    static void OnKill(Monster& monster);

    void Init() override;
    void SetUp(int level) override;
    void Check() override;
    void Finish() override;
    void Lose() override;

    void HideLevel();
    void OnClean() { isCleaning = true; }
    /// Freezes the game for a moment.
    Routine SetActive();

    int totalEnemyKilled = 0;
    bool isCleaning = false;

private:
    void Clean();
    Routine DoFinish();
    Routine DoLose();

    /// The right answers that win an answer level.
    int enemyCount = 0;
    Ref<Node> tutObj;
};
