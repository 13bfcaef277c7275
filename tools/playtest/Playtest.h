#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/Options.h"
#include "platform/device/SimulatedDevice.h"

/// What a player could not have done, or what did not come about in time.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the game without a window, as fast as it can, on a simulated device. The `Assets` must outlive it.
/// Whatever fails throws a `PlaytestError`.
class Playtest {
public:
    /// How long it waits for a button or an ad.
    static constexpr float PATIENCE = 5;

    Playtest(const Options& options, uint64_t seed);

    /// Starts the game, ending a running one, and runs until the home screen can be tapped.
    void Launch();
    /// Starts the game in that scene, and runs no frame.
    void LaunchScene(std::string_view scene);
    bool IsRunning() const { return game.has_value(); }
    Game& RunningGame();

    /// The device's clock advances with the frames, also in the background and under an ad.
    void RunFrames(int count);
    void Wait(float seconds);
    /// Whether the condition came to hold within that time. It is looked at before every frame.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = PATIENCE);
    /// As `RunUntil`, but waiting in vain for `what` is an error.
    void Await(std::string_view what, const std::function<bool()>& condition, float maxSeconds = PATIENCE);

    /// Waits for a full-screen ad, and closes it after its countdown or at once.
    void FinishAd();
    void CloseAd();

    /// One line of JSON.
    std::string State();

    SimulatedDevice device{Game::Info()};

private:
    void AwaitAd();

    Options options;
    uint64_t seed;
    std::optional<DataFolder> data;
    std::optional<Game> game;
};
