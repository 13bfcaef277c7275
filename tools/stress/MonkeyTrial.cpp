/*
 * Plays the game at random for long stretches and checks along the way that it still keeps its
 * rules. `MonkeyCases` shares the time out over cases that take the settings in turn. In each,
 * `Run` lays out the files, launches and repeats `Act`, which draws one thing to do, from random
 * taps to an interruption. `Watch` follows the acts and throws when a rule is broken. Time is the
 * device's own clock, and choices come from the player's seeded dice.
 */
#include <fmt/format.h>

#include "framework/flow/LevelMap.h"
#include "framework/panels/Panel.h"
#include "gameplay/hero/PlayerController.h"
#include "platform/sound/OpenAlDevice.h"
#include "stress/Player.h"
#include "stress/Saves.h"
#include "stress/Trials.h"

namespace {

constexpr int SECONDS_PER_CASE = 300;
/// The tutorials, the first boss, the first offers and the rate prompt all come within these.
constexpr int EARLY_LEVELS = 12;
constexpr std::array CLOCK_STOPPERS{"ConfirmAdPanel", "SpecialGiftPanel", "AdInterPanel"};
constexpr std::array BALANCES{"Coin", "Gem", "Heart", "Spin"};
/// Every remote switch is the other way round from its default.
constexpr const char* CONTRARY_CONFIG = R"({"NewGame": "com.example.next", "TimeBetweenPopup": 10,
    "Config": {"spinTut": true, "dailyRewardTut": true, "adConfirmPanel": false, "focusAd": true, "homeAd": true}})";

struct Setting {
    const char* name;
    Save save;
    bool isOnline;
};

constexpr std::array SETTINGS{Setting{"new", Save::New, true}, Setting{"mid-game", Save::MidGame, true},
                              Setting{"all cleared", Save::AllCleared, true}, Setting{"offline", Save::MidGame, false}};

/// Random play in which the monkey is often carried somewhere new, and is watched.
class Rampage {
public:
    Rampage(const Setting& setting, uint64_t seed, Figures& figures)
        : setting(setting), figures(figures), player(seed) {}

    // The save and the remote values must be in place before the launch. `end` is a member because
    // `Interrupt` moves it along with the clock.
    void Run(int seconds) {
        player.device.isOnline = setting.isOnline;
        WriteSave(setting.save);
        if (player.dice.Chance(0.5f))
            WriteBytes(std::filesystem::path(DATA_FOLDER) / LocalAnalytics::VALUES_FILE, CONTRARY_CONFIG);
        player.Launch();
        for (end = player.device.now.AddSeconds(seconds); player.device.now < end;) Act();
        // The last act may overshoot: when it ends 4 seconds late, 304 are counted for 300.
        figures["seconds of play"] += seconds + (player.device.now - end).TotalSeconds();
        player.GoHome();
        CheckFiles();
    }

private:
    // One draw picks the act: 30% random play, 5% ads, 7% an early level, 18% any level, 15%
    // playing on, 10% going home and 15% an interruption. Outside a level, the share of playing on
    // falls to going home.
    void Act() {
        const float whim = player.dice.Value();
        if (whim < 0.3f) {
            Romp(player.dice.Range(2, 15));
        } else if (whim < 0.35f) {
            TroubleAds();
        } else if (whim < 0.42f) {
            // `LevelId::All` begins with the first mode and counts upwards, so low indices are the
            // earliest levels.
            PlayLevel(levels[player.dice.Range(0, EARLY_LEVELS)]);
        } else if (whim < 0.6f) {
            PlayLevel(player.dice.Pick(levels));
        } else if (whim < 0.75f && Player::IsInLevel()) {
            PlayOn();
        } else if (whim < 0.85f) {
            player.GoHome();
            ++figures["ways home found"];
        } else {
            Interrupt();
        }
        Watch();
    }

    void Romp(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            player.Monkey(1);
            Watch();
        }
    }

    void PlayLevel(LevelId level) {
        player.Enter(level);
        ++figures[fmt::format("levels entered: {}", NameOf(level.mode))];
        PlayOn();
    }

    /// The pilot takes the hero some way in, or to the end, and the monkey takes over.
    void PlayOn() {
        if (player.TryToWin(player.dice.Range(0.0f, 50.0f))) {
            ++figures["levels won"];
            player.Wait(player.dice.Range(0.0f, 4.0f));
        } else {
            player.Fidget(player.dice.Range(0.0f, 10.0f));
            if (player.dice.Chance(0.5f)) BeatHeroes();
        }
        Watch();
        Romp(player.dice.Range(1, 12));
    }

    /// Blows from nowhere, so that deaths come in any state of a level.
    void BeatHeroes() {
        // A blow may end the level or stop the clock, so both are checked before the next one, and
        // the heroes are looked up anew.
        for (int blows = player.dice.Range(5, 40); blows > 0 && Player::IsInLevel() && Time::Scale() > 0; --blows) {
            const auto heroes = LevelMap::Loaded()->content->GetAllInChildren<PlayerController>();
            const Ref<PlayerController> hero = player.dice.Pick(heroes);
            // A blow that meets an ad or a hero who is not running is skipped, but still counted.
            if (!player.CurrentAd() && hero->IsRunning()) hero->Die("die", nullptr);
            player.Fidget(0.2f);
        }
    }

    void TroubleAds() {
        for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
            player.RunningGame().Ads().ConditionsOf(format) = {.loadSeconds = player.dice.Range(0.0f, 6.0f),
                                                               .failingLoads = player.dice.Range(0, 3),
                                                               .failingShows = player.dice.Range(0, 2)};
        }
    }

    /// What life does to a game.
    void Interrupt() {
        const float whim = player.dice.Value();
        if (whim < 0.15f) return player.Launch();
        // A setting that is offline must stay so, and this branch ends by going online.
        if (whim < 0.4f && setting.isOnline) {
            player.device.isOnline = false;
            Romp(5);
            player.device.isOnline = true;
            return;
        }
        // The clock may also go back, by up to two hours. It moves while the game is in the
        // background, and `end` moves with it, so that the jump neither shortens nor lengthens the
        // play.
        const double hours = player.dice.Range(-2.0f, 40.0f);
        player.RunningGame().SetInBackground(true);
        player.device.now = player.device.now.AddHours(hours);
        end = end.AddHours(hours);
        player.RunningGame().SetInBackground(false);
    }

    void Watch() {
        player.Draw();
        speakers->Mix(samples);
        // These are sightings: a panel that is open during three calls counts three times.
        for (const std::string& panel : player.Panels()) ++figures["seen: " + panel];
        for (const char* key : BALANCES) {
            if (Prefs::GetInt(key) < 0) throw PlaytestError(fmt::format("{} is {}", key, Prefs::GetInt(key)));
        }
        // A clock that stays stopped is accepted only while one of `CLOCK_STOPPERS` is live.
        player.Await(
            "the clock to run", [this] { return Time::Scale() > 0 || IsClockStopped(); }, 1);
    }

    bool IsClockStopped() const {
        const auto panels = World::Get().Root().GetAllInChildren<Panel>();
        return std::ranges::any_of(panels, [](const Panel* panel) {
            return panel->node->IsLive() && std::ranges::count(CLOCK_STOPPERS, panel->ClassName()) > 0;
        });
    }

    static void CheckFiles() {
        if (ReadBytes(std::filesystem::path(DATA_FOLDER) / "log.txt").find("[fault]") != std::string::npos) {
            throw PlaytestError("a fault was logged");
        }
        // A saved key must be known to `IsKnownKey`, so a new one has to be added there or this
        // fails.
        for (const auto& [key, value] : Prefs::All()) {
            if (!IsKnownKey(key)) throw PlaytestError(fmt::format("SavedKeys lacks \"{}\"", key));
        }
    }

    Setting setting;
    Figures& figures;
    std::vector<LevelId> levels = LevelId::All();
    /// Mixed only now and then, which is enough for sounds to end and make room for others.
    std::unique_ptr<OpenAlDevice> speakers = OpenAlDevice::OpenLoopback();
    std::vector<float> samples = std::vector<float>(OpenAlDevice::LOOPBACK_RATE / 2);
    // Declared after the speakers, so that the game is built once they are open and is gone before
    // they close.
    Player player;
    DateTime end;
};

}  // namespace

std::vector<Case> MonkeyCases(int size, uint64_t seed) {
    // A size of 2000 gives seven cases of 300 seconds, the last of which runs past the size. A
    // size of 100 gives four of 25 seconds, so that every setting still has its turn.
    const int seconds = std::clamp(size / static_cast<int>(SETTINGS.size()), 1, SECONDS_PER_CASE);
    std::vector<Case> cases;
    for (int planned = 0; planned < size; planned += seconds, ++seed) {
        const Setting& setting = SETTINGS[cases.size() % SETTINGS.size()];
        // The lambda takes copies, since `seed` moves on with the loop. The limit of 600 processor
        // seconds is twice the longest play.
        cases.push_back({fmt::format("{}, seed {}", setting.name, seed),
                         [=](Figures& figures) { Rampage(setting, seed, figures).Run(seconds); },
                         2 * SECONDS_PER_CASE});
    }
    return cases;
}
