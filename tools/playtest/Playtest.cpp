#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds * Time::FRAME_RATE)); }

}  // namespace

Playtest::Playtest(const Options& options, uint64_t seed) : options(options), seed(seed), data(options.dataFolder) {}

void Playtest::Launch() {
    LaunchScene(Game::FIRST_SCENE);
    Wait(4);
}

void Playtest::LaunchScene(std::string_view scene) {
    if (game) {
        game.reset();
        data.emplace(options.dataFolder);
    }
    device.Relaunch();
    game.emplace(*data, seed, scene);
}

Game& Playtest::RunningGame() {
    if (!game) throw PlaytestError("the game is not running");
    return *game;
}

void Playtest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        device.now = device.now.AddSeconds(1.0 / Time::FRAME_RATE);
        if (game) game->Tick();
        if (device.IsQuitting()) game.reset();
    }
}

void Playtest::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

bool Playtest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Playtest::Await(std::string_view what, const std::function<bool()>& condition, float maxSeconds) {
    if (!RunUntil(condition, maxSeconds)) throw PlaytestError(fmt::format("waited {} s for {}", maxSeconds, what));
}

void Playtest::AwaitAd() {
    Await("an ad", [this] { return RunningGame().Ads().CurrentCard().has_value(); });
}

void Playtest::FinishAd() {
    AwaitAd();
    Await("the end of the ad", [this] { return game->Ads().CurrentCard()->IsWatched(); });
    CloseAd();
}

void Playtest::CloseAd() {
    AwaitAd();
    game->Ads().CloseCard();
    RunFrames(2);
}

std::string Playtest::State() {
    Json state;
    for (const auto& [key, value] : Prefs::All()) {
        std::visit([&](const auto& typed) { state["prefs"][key] = typed; }, value);
    }
    return state.dump();
}
