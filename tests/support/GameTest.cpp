/*
 * Runs the real game for a test, through scripts, replaced level maps and nodes built on the fly.
 * The assets and the folder of replaced maps are shared by the whole program, while the game and
 * its data folder belong to one test. A replaced map is found ahead of the fixtures and the built
 * assets.
 */
#include "support/GameTest.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AllClasses.h"
#include "engine/content/Builder.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/LevelMap.h"
#include "playtest/Script.h"

namespace {

constexpr uint64_t SEED = 1;

/// The topmost assets folder. It holds only maps, which are read anew each time and so can differ from test to test.
const ScratchFolder& ReplacedLevels() {
    static const ScratchFolder folder;
    return folder;
}

}  // namespace

Assets& SharedAssets() {
    static Assets assets({ReplacedLevels().Path(), FixtureAssets(), BuiltAssets()}, AllClasses());
    // Only the construction happens once; every call makes these assets current again.
    assets.MakeCurrent();
    return assets;
}

GameTest::GameTest() : game({.dataFolder = Path()}, SEED) {
    SharedAssets();
}

GameTest::~GameTest() {
    // The folder outlives the test, so a map left here would replace the same level in later
    // tests.
    std::filesystem::remove_all(ReplacedLevels().Path() / "levels");
}

std::string GameTest::Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    RunScript(game, input, output);
    return output.str();
}

void GameTest::UseFixtureLevel(std::string_view name, int level, GameMode mode) {
    UseLevelText(ReadFile(SharedAssets().Locate(fmt::format("levels/{}.tmx", name))), level, mode);
}

void GameTest::UseLevelText(std::string_view tmx, int level, GameMode mode) {
    ReplacedLevels().Write(fmt::format("levels/{}/Level {}.tmx", NameOf(mode), level), tmx);
}

void GameTest::StartFixtureLevel(std::string_view name, int level) {
    UseFixtureLevel(name, level);
    if (!game.IsRunning()) game.Launch();
    game.Start(GameMode::Block, level);
}

Node& GameTest::Spawn(const std::string& yaml) {
    const Value description = Value::ParseYaml(yaml, {std::make_shared<std::string>("test.yaml"), 1});
    // The manager can be missing and so can its selected map; either way the node goes into the
    // scene, which must exist by then.
    const LevelMap* map = LevelManager::Instance ? LevelManager::Instance->selectedLevelMap.Get() : nullptr;
    return Builder::Build(Blueprint::From(description), map ? *map->content : *World::Get().Scene());
}

std::vector<std::string> GameTest::Events() const {
    std::istringstream lines(Read(LocalAnalytics::EVENTS_FILE));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line).at("event"));
    return events;
}
