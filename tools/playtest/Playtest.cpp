/*
 * Drives the game one frame at a time on a simulated device, whose clock moves only as frames are
 * run. Taps and keys go into the game's input and take effect in the frames that follow, so most
 * actions here end by running some. Whatever needs the game to reach a certain point waits through
 * `Await`, which looks at a condition between frames and reports what is on the screen if time
 * runs out. The game can end during a frame, so code that has run one has to check again before it
 * touches the game.
 */
#include "playtest/Playtest.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/controls/Button.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/LevelMap.h"
#include "framework/panels/Panel.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "platform/drawing/Screenshot.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"
#include "screens/menus/home/Home.h"

namespace {

using Json = nlohmann::ordered_json;

/// By `PlayerInput`.
constexpr std::array KEYS{KeyCode::Left, KeyCode::Right, KeyCode::Up, KeyCode::X,
                          KeyCode::J,    KeyCode::Tab,   KeyCode::Z,  KeyCode::Back};
constexpr int64_t FINGER = 0;
/// Long enough for a physics step to see the key.
constexpr int PRESS_FRAMES = 3;
/// An ad's closing notices come in the first frame, and the game acts on them in the next frame or step.
constexpr int FRAMES_AFTER_AD = 3;
constexpr float MAX_LAUNCH_SECONDS = 15;
constexpr std::string_view QUIT = "QuitPanel.Quit";

/// The hero who is being steered. Null outside a level.
Json HeroState() {
    const PlayerManager* roster = PlayerManager::Instance;
    if (!roster || !roster->node->IsLive() || !roster->selectedPlayer) return nullptr;
    const PlayerController& hero = *roster->selectedPlayer;
    return {{"x", hero.GetPos().x}, {"y", hero.GetPos().y}, {"hp", hero.currentHp}, {"dead", hero.isDead}};
}

}  // namespace

int FramesIn(float seconds) {
    // Rounds to the nearest frame: at 60 frames a second 0.11 s is 6.6 and gives 7, while less
    // than half a frame gives 0.
    return static_cast<int>(std::lround(seconds * Time::FRAME_RATE));
}

// The inverted seed keeps the random actions from drawing the same numbers as the game, which
// starts from the seed itself, while the same seed still repeats both.
Playtest::Playtest(const Options& options, uint64_t seed)
    : options(options), seed(seed), whims(~seed), data(options.dataFolder) {}

void Playtest::Launch() {
    LaunchScene(Game::FIRST_SCENE);
    Await(
        "the home screen", [] { return Controller::Instance && Controller::Instance->HasStartedUp(); },
        MAX_LAUNCH_SECONDS);
}

void Playtest::LaunchScene(std::string_view scene) {
    if (game) {
        // The game was built on the data folder, so it has to go before that is replaced.
        game.reset();
        data.emplace(options.dataFolder);
    }
    device.Relaunch();
    Screen::Resize(options.width, options.height);
    game.emplace(*data, seed, scene);
}

Game& Playtest::RunningGame() {
    if (!game) throw PlaytestError("the game is not running");
    return *game;
}

Input& Playtest::RunningInput() {
    RunningGame();
    return Input::Get();
}

void Playtest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the tick, so the game sees the new time in that frame. It moves
        // without a game as well.
        device.now = device.now.AddSeconds(1.0 / Time::FRAME_RATE);
        if (game) game->Tick();
        // Once the game is gone, the frames that are left only move the clock.
        if (device.IsQuitting()) game.reset();
    }
}

void Playtest::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool Playtest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is looked at before the count, and so once more after the last frame: 2 frames
    // give 3 looks, and 0 seconds still give one.
    for (int framesLeft = FramesIn(maxSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames(1);
    }
    return true;
}

void Playtest::Await(std::string_view what, const std::function<bool()>& condition, float maxSeconds) {
    if (RunUntil(condition, maxSeconds)) return;
    throw PlaytestError(fmt::format("waited {} s for {}; {}panels: [{}], buttons: [{}]", maxSeconds, what,
                                    CurrentAd() ? "an ad is up; " : "", fmt::join(Panels(), ", "),
                                    fmt::join(Buttons(), ", ")));
}

std::vector<TapRouter::Tappable> Playtest::Tappables() const {
    // No button counts as tappable while the game is paused, so a `Tap` waits until it goes on, or
    // runs out of patience.
    if (!game || game->IsPaused()) return {};
    return TapRouter::Get().TappableButtons();
}

std::vector<Vec2> Playtest::PlacesOf(std::string_view operation) const {
    std::vector<Vec2> places;
    for (const auto& [button, point] : Tappables()) {
        if (button->IsBoundTo(operation)) places.push_back(point);
    }
    return places;
}

void Playtest::Tap(std::string_view operation, int number) {
    RunningGame();
    if (number < 1) throw PlaytestError("buttons are counted from 1");
    Await(fmt::format("button {} of {}", number, operation), [&] { return std::ssize(PlacesOf(operation)) >= number; });
    // No frame has run since the wait ended, so the list still holds enough places. Button 2 waits
    // for two of them and takes index 1.
    TapScreen(PlacesOf(operation)[number - 1]);
}

void Playtest::TapScreen(Vec2 pixel) {
    TouchScreen(pixel);
    RunFrames(1);
}

// The finger goes down and up with no frame between, so the game learns of it in the next frame
// that the caller runs.
void Playtest::TouchScreen(Vec2 pixel) {
    RunningInput().FingerDown(FINGER, pixel);
    RunningInput().FingerUp(FINGER, pixel);
}

void Playtest::TapWorld(Vec2 point) {
    if (!game || !Camera::Main()) throw PlaytestError("there is no camera");
    TapScreen(Camera::Main()->WorldToScreen(point));
}

void Playtest::Hold(PlayerInput input) {
    // The enumerator's value is the index, so `KEYS` must keep the order of `PlayerInput`: `Jump`
    // is 2 and finds `KeyCode::Up`.
    RunningInput().KeyDown(KEYS[static_cast<size_t>(input)]);
}

void Playtest::Release(PlayerInput input) {
    RunningInput().KeyUp(KEYS[static_cast<size_t>(input)]);
}

void Playtest::Press(PlayerInput input) {
    PressKey(KEYS[static_cast<size_t>(input)]);
}

void Playtest::PressKey(KeyCode key) {
    RunningInput().KeyDown(key);
    RunFrames(PRESS_FRAMES);
    // The key itself may have ended the game, and then `RunningInput` would throw.
    if (game) RunningInput().KeyUp(key);
    // Lets the game see the release before another press of the same key can follow.
    RunFrames(1);
}

void Playtest::Start(GameMode mode, int level) {
    if (!game || !Controller::Instance) throw PlaytestError("the game has not been launched");
    const Ref<LevelManager> levels = GameController::Instance->levelManager;
    const auto isLevelUp = [&] {
        return levels && levels->selectedLevelMap && levels->selectedLevelMap->node->IsLive();
    };
    if (isLevelUp()) throw PlaytestError("a level is running: go to the home screen first");
    // A gift on the home screen would hold the level back, since it stops time.
    if (SpecialGiftPanel::Instance->IsShowing()) SpecialGiftPanel::Instance->Close();
    Controller::Instance->PlayChallenge(level, mode);
    Await(fmt::format("level {} of {}", level, NameOf(mode)), isLevelUp);
    // A level can be live while the home screen is still up. This wait has its own full time,
    // apart from the one before.
    Await("the home screen to leave", [] { return !Home::Instance->node->IsActive(); });
}

std::optional<AdFormat> Playtest::CurrentAd() {
    if (!game || !game->Ads().CurrentCard()) return std::nullopt;
    return game->Ads().CurrentCard()->format;
}

void Playtest::AwaitAd() {
    RunningGame();
    Await("an ad", [this] { return CurrentAd().has_value(); });
}

void Playtest::FinishAd() {
    AwaitAd();
    Await("the end of the ad", [this] { return !CurrentAd() || game->Ads().CurrentCard()->IsWatched(); });
    CloseAd();
}

void Playtest::CloseAd() {
    AwaitAd();
    game->Ads().CloseCard();
    // Without these frames the caller would go on before the game has acted on the end of the ad.
    RunFrames(FRAMES_AFTER_AD);
}

void Playtest::Monkey(float seconds) {
    // Measured on the device's clock, so frames spent inside an action, such as watching an ad to
    // its end, count as well.
    const DateTime end = device.now.AddSeconds(seconds);
    while (device.now < end) {
        ActAtRandom();
        RunFrames(whims.Range(1, 20));
    }
    // The random actions may have left keys held, which would go on steering the hero afterwards.
    for (const KeyCode key : KEYS) RunningInput().KeyUp(key);
    RunFrames(1);
}

void Playtest::ActAtRandom() {
    if (CurrentAd()) return whims.Chance(0.7f) ? FinishAd() : CloseAd();

    std::vector<TapRouter::Tappable> buttons = Tappables();
    // The quit button is taken off the list, and its presence is remembered, since a tap at a
    // random pixel could still hit it.
    const bool mightQuit = std::erase_if(buttons, [](const auto& found) { return found.button->IsBoundTo(QUIT); }) > 0;
    const float whim = whims.Value();
    // With buttons up, 0.3 of the draws tap one, 0.1 tap a random pixel, 0.3 press a key and 0.3
    // let one go. A case that does not apply falls through to the next: 0.2 without buttons taps a
    // pixel, and 0.35 with the quit button up presses a key.
    if (whim < 0.3f && !buttons.empty()) {
        TapScreen(whims.Pick(buttons).point);
    } else if (whim < 0.4f && !mightQuit) {
        TapScreen(Vec2{whims.Value(), whims.Value()} * Screen::size);
    } else if (whim < 0.7f) {
        RunningInput().KeyDown(whims.Pick(KEYS));
    } else {
        RunningInput().KeyUp(whims.Pick(KEYS));
    }
}

void Playtest::Shot(const std::filesystem::path& file) {
    RunningGame();
    SavePng(TakeScreenshot(), file);
}

std::vector<std::string> Playtest::Panels() const {
    std::vector<std::string> names;
    if (!game) return names;
    World::Get().Root().ForEach<Panel>([&](const Panel& panel) {
        if (panel.node->IsLive() && !panel.IsClosing()) names.emplace_back(panel.ClassName());
    });
    return names;
}

std::vector<std::string> Playtest::Buttons() const {
    std::vector<std::string> names;
    for (const auto& tappable : Tappables()) {
        // A button with two bindings gives two names, so this list can be longer than that of the
        // buttons.
        for (const Binding* binding : tappable.button->AllBindings()) names.push_back(binding->Name());
    }
    return names;
}

std::string Playtest::State() {
    const GameController* flow = GameController::Instance;
    Json state = {
        {"level", flow ? flow->currentLevel : 0},
        {"mode", NameOf(flow ? flow->currentMode : GameMode::Block)},
        {"done", flow && flow->isLevelDone},
        {"timeScale", game ? Time::Scale() : 1},
        {"ad", nullptr},
        {"panels", Panels()},
        {"buttons", Buttons()},
        {"hero", HeroState()},
        {"prefs", Json::object()},
    };
    if (const auto ad = CurrentAd()) state["ad"] = ad == AdFormat::Rewarded ? "rewarded" : "interstitial";
    for (const auto& [key, value] : Prefs::All()) {
        // Keeps the type of each value, so a stored text "5" stays apart from the number 5.
        std::visit([&](const auto& typed) { state["prefs"][key] = typed; }, value);
    }
    // An indent of -1 keeps it on one line, and bytes that are not valid UTF-8 are replaced where
    // the default would throw.
    return state.dump(-1, ' ', false, Json::error_handler_t::replace);
}
