/*
 * Keeps at most one level loaded, building it from its blueprint when the level or mode changes
 * and reusing it for a restart. In both cases the map's own `SetUp` starts play afresh.
 */
#include "framework/flow/LevelManager.h"

#include "engine/content/Builder.h"
#include "engine/core/Log.h"
#include "framework/flow/LevelMap.h"

namespace {

// Stands in `currentLevel` while nothing is loaded, so that the next `SetUp` sees a different
// level and loads.
constexpr int NO_LEVEL = 9999;

}  // namespace

void LevelManager::OnCreate() {
    if (!Instance) Instance = this;
}

void LevelManager::SetUp(int level, GameMode mode) {
    Log::Info("LEVEL MANAGER: {} {}", level, static_cast<int>(mode));
    if (!selectedLevelMap || level != currentLevel || mode != currentMode) Load(level, mode);
    selectedLevelMap->SetUp(level);
    selectedLevelMap->Show();
}

void LevelManager::Load(int level, GameMode mode) {
    Clear();
    // Level 12 of `Dig` gives "Dig/Level 12".
    const std::string path = fmt::format("{}/Level {}", NameOf(mode), level);
    Node& root = Builder::BuildOff(Blueprint::LoadLevel(path), *node);
    selectedLevelMap = root.Get<LevelMap>();
    if (!selectedLevelMap) {
        root.Destroy();
        throw ContentError({}, path + " has no level map on its root");
    }
    selectedLevelMap->Init();
    // Recorded only now, so a load that throws leaves the values set by `Clear`.
    currentLevel = level;
    currentMode = mode;
}

void LevelManager::Clear() {
    if (selectedLevelMap) selectedLevelMap->node->Destroy();
    currentLevel = NO_LEVEL;
    currentMode = GameMode::Block;
}

int LevelManager::GetTotalLevel(GameMode mode) {
    const auto index = static_cast<size_t>(mode);
    // `Sword` has index 5, past the five totals, and gives 0.
    return index < totalLevels.size() ? totalLevels[index] : 0;
}

LevelMap& LevelManager::GetMap(int /*level*/, GameMode /*mode*/) {
    return node->AddChild().Add<LevelMap>();
}
