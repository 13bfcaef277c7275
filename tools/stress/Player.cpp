/*
 * Gives the trials the moves of a player who gets through whatever is on the screen. Between
 * screens it goes by nudges: finish an ad, or tap a button that fits the wanted patterns, and wait
 * a little. In a level, the pilot plays until it wins, fails or runs out of time, and `Fidget`
 * presses keys at random. Choices made here come from `dice`, which has the same seed as the
 * playtest.
 */
#include "stress/Player.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "engine/content/Assets.h"
#include "engine/graphics/DrawList.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/LevelMap.h"
#include "playtest/pilot/Pilot.h"
#include "screens/menus/home/Home.h"

namespace {

// The order counts, since the first pattern that fits a button wins: leaving comes before closing
// a panel, and pausing is the last resort.
constexpr std::array WAY_HOME{"*.ToHome", "*.Home", "*.BackHome", "*.Close", "GameUI.OpenPause"};
constexpr std::array WAY_ON{"ResultPanel.Next", "*.Close"};
constexpr std::array HERO_KEYS{PlayerInput::Left, PlayerInput::Right,  PlayerInput::Jump, PlayerInput::Attack,
                               PlayerInput::Use,  PlayerInput::Switch, PlayerInput::Zoom};
constexpr int MAX_NUDGES = 200;
constexpr float NUDGE_SECONDS = 0.5f;
/// Longer than any offer takes to turn up over the home screen.
constexpr float SETTLING_SECONDS = 1.5f;

/// Takes the level out of the pilot's hands.
struct TimeIsUp {};

}  // namespace

std::vector<LevelId> LevelId::All() {
    std::vector<LevelId> levels;
    for (size_t mode = 0; mode < LevelManager::totalLevels.size(); ++mode) {
        for (LevelId id{static_cast<GameMode>(mode)}; id.number <= LevelManager::totalLevels[mode]; ++id.number) {
            // Numbers without a map are skipped. The order is fixed, which keeps picks by dice
            // repeatable.
            if (Assets::Get().Find(id.File())) levels.push_back(id);
        }
    }
    return levels;
}

std::string LevelId::File() const {
    return fmt::format("levels/{}/Level {}.tmx", NameOf(mode), number);
}

Player::Player(uint64_t seed) : Playtest({.dataFolder = DATA_FOLDER}, seed), dice(seed) {}

void Player::GoHome() {
    for (int nudges = 0; nudges < MAX_NUDGES; ++nudges) {
        if (!IsHome()) Nudge(WAY_HOME);
        // Home must last for the settling time, since an offer may still cover it. If one does,
        // the next round deals with it.
        if (!RunUntil([this] { return !IsHome(); }, SETTLING_SECONDS)) return;
    }
    Await("a way back to the home screen", [this] { return IsHome(); });
}

void Player::Enter(LevelId level) {
    GoHome();
    try {
        Start(level.mode, level.number);
    } catch (const PlaytestError&) {
        // An ad that was slow to load may have come between.
        if (!CurrentAd()) throw;
        FinishAd();
        Await("the level", IsInLevel);
    }
}

bool Player::TryToWin(float seconds) {
    int framesLeft = FramesIn(seconds);
    try {
        Pilot pilot(*this);
        const Subscription timer = pilot.onFrame.Subscribe([&] {
            // Throwing from the frame event is what stops `Solve`. With no frames allowed, the
            // first one already throws.
            if (--framesLeft < 0) throw TimeIsUp();
        });
        pilot.Solve();
        return true;
    } catch (const PlaytestError&) {
    } catch (const TimeIsUp&) {
    }
    // The pilot may have been cut short with keys held down.
    for (const PlayerInput key : HERO_KEYS) Release(key);
    return false;
}

bool Player::GoOn() {
    const GameController& flow = *GameController::Instance;
    const int attempt = flow.attempt;
    for (int nudges = 0; nudges < MAX_NUDGES && flow.attempt == attempt && !IsHome(); ++nudges) {
        // A level that shows at most one panel and no ad is left to run, and anything else is
        // nudged on.
        IsInLevel() && std::ssize(Panels()) <= 1 && !CurrentAd() ? Wait(NUDGE_SECONDS) : Nudge(WAY_ON);
    }
    if (CurrentAd()) FinishAd();
    // Reaching the home screen or staying in the old attempt does not count as going on.
    return flow.attempt != attempt && IsInLevel();
}

void Player::TourMenus() {
    GoHome();
    // The names are taken once, and one that has gone by its turn is simply not tapped.
    for (const std::string& button : Buttons()) {
        TapAny(button.c_str());
        Wait(1);
        Draw();
        Monkey(2);
        GoHome();
    }
}

void Player::Fidget(float seconds) {
    for (int framesLeft = FramesIn(seconds); framesLeft > 0;) {
        const PlayerInput key = dice.Pick(HERO_KEYS);
        dice.Chance(0.5f) ? Hold(key) : Release(key);
        const int frames = dice.Range(1, 10);
        RunFrames(frames);
        framesLeft -= frames;
    }
    for (const PlayerInput key : HERO_KEYS) Release(key);
}

void Player::Draw() {
    // The list is thrown away: what matters is that the drawing code runs on the present state.
    DrawList list;
    Graphics::Get().Draw(list);
}

bool Player::IsInLevel() {
    return LevelMap::Loaded() && LevelMap::Loaded()->node->IsLive();
}

bool Player::IsHome() const {
    if (!Home::Instance || Home::Instance->isStarted || IsInLevel() || Time::Scale() != 1) return false;
    return std::ranges::count(Buttons(), "Home.PlayNow") > 0;
}

void Player::Nudge(std::span<const char* const> wanted) {
    if (CurrentAd()) return FinishAd();
    // Stops at the first pattern that gets a tap. After a miss, one nudge in 20 presses Back and
    // one in 5 taps any button.
    const bool hasTapped = std::ranges::any_of(wanted, [this](const char* pattern) { return TapAny(pattern); });
    // Some panels show their buttons late, and others have only an offer to take.
    if (!hasTapped && dice.Chance(0.25f)) dice.Chance(0.2f) ? Press(PlayerInput::Back) : void(TapAny("*"));
    Wait(NUDGE_SECONDS);
}

bool Player::TapAny(const char* pattern) {
    std::vector<std::string> buttons = Buttons();
    std::erase_if(buttons, [&](const std::string& name) {
        // The button that quits is left out even for the pattern "*".
        return name == "QuitPanel.Quit" || fnmatch(pattern, name.c_str(), 0) != 0;
    });
    if (buttons.empty()) return false;
    const std::string& button = dice.Pick(buttons);
    // Buttons may share a name, and the number, counted from 1, tells which of them to tap.
    Tap(button, 1 + dice.Range(0, static_cast<int>(std::ranges::count(buttons, button))));
    return true;
}
