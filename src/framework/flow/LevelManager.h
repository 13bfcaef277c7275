#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "framework/flow/GameMode.h"

class LevelMap;

/// Loads levels, and keeps the one that is being played.
class LevelManager : public Component {
public:
    /// By `GameMode`. The last two modes have no levels.
    static constexpr std::array<int, 5> totalLevels = {275, 70, 70, 60, 60};

    static inline Ref<LevelManager> Instance;

    void Init() { isInit = true; }
    /// Makes a level the loaded one and starts it afresh. A `ContentError` leaves no level loaded.
    void SetUp(int level, GameMode mode);
    /// Releases the loaded level.
    void Clear();
    static int GetTotalLevel(GameMode mode);
    /// A new map with nothing in it.
    LevelMap& GetMap(int level, GameMode mode);

    Ref<LevelMap> selectedLevelMap;
    int currentLevel = 0;
    GameMode currentMode = GameMode::Block;
    bool isInit = false;

private:
    void OnCreate() override;
    void Load(int level, GameMode mode);
};
