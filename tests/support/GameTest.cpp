#include "support/GameTest.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AllClasses.h"
#include "engine/content/Builder.h"
#include "playtest/Script.h"

namespace {

constexpr uint64_t SEED = 1;

}  // namespace

Assets& SharedAssets() {
    static Assets assets({FixtureAssets(), BuiltAssets()}, AllClasses());
    assets.MakeCurrent();
    return assets;
}

GameTest::GameTest() : game({.dataFolder = Path()}, SEED) { SharedAssets(); }

std::string GameTest::Play(const std::string& script) {
    std::istringstream input(script);
    std::ostringstream output;
    RunScript(game, input, output);
    return output.str();
}

Node& GameTest::Spawn(const std::string& yaml) {
    const Value description = Value::ParseYaml(yaml, {std::make_shared<std::string>("test.yaml"), 1});
    return Builder::Build(Blueprint::From(description), *World::Get().Scene());
}

std::vector<std::string> GameTest::Events() const {
    std::istringstream lines(Read(LocalAnalytics::EVENTS_FILE));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line).at("event"));
    return events;
}
