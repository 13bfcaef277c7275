#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/Random.h"
#include "framework/flow/GameMode.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/text/TrueTypeFont.h"

/// What a player could not have done, or what did not come about in time.
struct PlaytestError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a player steers with. Each stands for a key, which presses the on-screen control that names it.
enum class PlayerInput { Left, Right, Jump, Attack, Use, Switch, Zoom, Back };

constexpr auto EnumNames(PlayerInput) {
    return std::array{"left", "right", "jump", "attack", "use", "switch", "zoom", "back"};
}

int FramesIn(float seconds);

/// Plays the game without a window, as fast as it can, on a simulated device. The `Assets` must outlive it.
/// Whatever fails throws a `PlaytestError`.
class Playtest {
public:
    /// How many seconds it waits for a button or an ad.
    static constexpr float PATIENCE = 5;

    Playtest(const Options& options, uint64_t seed);

    /// Starts the game, ending a running one, and runs until the home screen can be tapped.
    void Launch();
    /// Starts the game in that scene, and runs no frame.
    void LaunchScene(std::string_view scene);
    /// False before the first launch, and once the game has quit.
    bool IsRunning() const { return game.has_value(); }
    Game& RunningGame();

    /// The device's clock advances with the frames, also in the background and under an ad.
    void RunFrames(int count);
    void Wait(float seconds);
    /// Whether the condition came to hold within that time. It is looked at before every frame.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = PATIENCE);
    /// As `RunUntil`, but waiting in vain for `what` is an error.
    void Await(std::string_view what, const std::function<bool()>& condition, float maxSeconds = PATIENCE);

    /// Waits for the `number`th tappable button that is bound to "Class.Operation", and touches it.
    void Tap(std::string_view operation, int number = 1);
    /// Touches a pixel, counted from the bottom left, for one frame.
    void TapScreen(Vec2 pixel);
    /// The same, but for the next frame: it runs none.
    void TouchScreen(Vec2 pixel);
    void TapWorld(Vec2 point);
    /// These two run no frame.
    void Hold(PlayerInput input);
    void Release(PlayerInput input);
    /// Holds it for a moment and lets go.
    void Press(PlayerInput input);
    void PressKey(KeyCode key);

    /// Goes from the home screen into a level, and runs until that is up.
    void Start(GameMode mode, int level);

    /// The format of the full-screen ad that is up.
    std::optional<AdFormat> CurrentAd();
    /// Both wait for a full-screen ad, close it (after its countdown, or at once) and let the game take note.
    void FinishAd();
    void CloseAd();

    /// Random taps, keys and ends of ads. It never quits the game.
    void Monkey(float seconds);

    /// Saves a PNG of the screen.
    void Shot(const std::filesystem::path& file);
    /// The classes of the panels that are open and not closing, from back to front.
    std::vector<std::string> Panels() const;
    /// "Class.Operation" for whatever the tappable buttons are bound to.
    std::vector<std::string> Buttons() const;
    /// One line of JSON.
    std::string State();

    uint64_t Seed() const { return seed; }

    SimulatedDevice device{Game::Info()};

private:
    std::vector<TapRouter::Tappable> Tappables() const;
    /// For all tappable buttons that are bound to it, where they are on the screen.
    std::vector<Vec2> PlacesOf(std::string_view operation) const;
    Input& RunningInput();
    void AwaitAd();
    void ActAtRandom();

    Options options;
    uint64_t seed;
    RandomStream whims;
    TrueTypeFont font;
    std::optional<DataFolder> data;
    std::optional<Game> game;
};
