#include "prove/Trial.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/device/Prefs.h"
#include "framework/flow/Chapter.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/UpgradeManager.h"
#include "gameplay/enemies/bosses/Arena.h"
#include "gameplay/hero/CheckPoint.h"
#include "gameplay/hero/PlayerController.h"
#include "platform/device/Folders.h"
#include "platform/drawing/Screenshot.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "prove/FilmStrip.h"
#include "prove/Overview.h"
#include "prove/Referee.h"

namespace fs = std::filesystem;

namespace {

constexpr int HEARTS = 3;
/// What a player is taken to spend on the sword, for each level won: four coins' worth.
constexpr int COINS_PER_LEVEL = 400;
constexpr int PRICE_PER_RANK = 400;
constexpr float LONGEST_DAWDLE = 4;
constexpr float RESTING_SECONDS = 8;

int AffordableRank(int level) {
    int rank = 0;
    for (int coins = (level - 1) * COINS_PER_LEVEL;; ++rank) {
        coins -= UpgradeManager::UpgradesInRank(rank) * PRICE_PER_RANK * std::max(rank, 1);
        if (coins < 0) return rank;
    }
}

void Begin(Playtest& game, const Trial& trial) {
    PrefInfo::SetHeart(HEARTS);
    PrefInfo::SetPlayerRank(AffordableRank(trial.level));
    // Whoever plays a challenge mode has been through the tutorial.
    if (trial.mode != GameMode::Block) Prefs::SetInt("MoveTut", 1);
    game.Launch();
    game.Start(trial.mode, trial.level);
}

/// A trial while it runs.
class Session {
public:
    Session(const Trial& trial, const Evidence& evidence)
        : trial(trial), evidence(evidence), game({.dataFolder = data.Path()}, trial.seed) {}

    Outcome Run();

private:
    void Fly();
    void RestAt(Vec2 place);
    void OnStep(const Pilot& pilot, const RouteStep& step);
    void OnFrame(const Pilot& pilot);
    void Save(const Bitmap& picture, std::string_view kind);
    float Seconds() const { return static_cast<float>(frames) * Time::FRAME; }

    const Trial& trial;
    const Evidence& evidence;
    const TemporaryFolder data;
    Playtest game;

    std::optional<Referee> referee;
    FilmStrip film;
    Overview overview;
    bool isInPicture = false;
    /// How far the joiner has moved the trial's room.
    Vec2 roomOffset;
    std::vector<Vec2> restingPlaces = trial.restingPlaces;
    int frames = 0;
    std::string details;
};

Outcome Session::Run() {
    std::optional<std::string> failure;
    try {
        Begin(game, trial);
        Fly();
        for (const Vec2 place : restingPlaces) RestAt(place);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    std::string report = fmt::format("{} {}: {:.0f} s", failure ? "FAILED" : "won   ", trial.name, Seconds());
    if (referee) report += referee->Losses();
    if (failure) details += fmt::format("  {}\n", *failure);

    if (failure && evidence.shotOfFailure && game.IsRunning()) Save(TakeScreenshot(), "failure");
    if (evidence.film && frames > 0) Save(film.Sheet(), "film");
    if (evidence.map && referee) {
        Begin(game, trial);
        Save(overview.Draw(game, trial.room), "map");
    }
    return {!failure, Seconds(), report + '\n' + details};
}

void Session::Fly() {
    Pilot pilot(game);
    if (trial.seed > 1) pilot.dawdle = RandomStream(trial.seed).Range(0.0f, LONGEST_DAWDLE);
    referee.emplace(pilot.Level(), IsBossLevel(trial.level) ? HEARTS : 0);
    const Subscription steps = pilot.onStep.Subscribe([&](const RouteStep& step) { OnStep(pilot, step); });
    const Subscription ticks = pilot.onFrame.Subscribe([&] { OnFrame(pilot); });
    pilot.Solve();
}

/// Begins anew, with the hero put down there as after a death. Nothing may hurt him while he stands idle.
void Session::RestAt(Vec2 place) {
    Begin(game, trial);
    const Pilot pilot(game);
    PlayerController& hero = pilot.Hero();
    hero.node->SetPosition(place + roomOffset + UP);
    const int hp = hero.currentHp;
    if (!game.RunUntil([&] { return hero.currentHp < hp; }, RESTING_SECONDS)) return;
    const Vec2 pixel = RouteRoom{}.ToPixel(place);
    throw PlaytestError(
        fmt::format("a hero who comes back at a checkpoint at {:.0f} {:.0f} is hurt", pixel.x, pixel.y));
}

void Session::OnStep(const Pilot& pilot, const RouteStep& step) {
    isInPicture = trial.room.empty() || step.room.name == trial.room;
    // A level that is drawn whole has no rooms to answer for its checkpoints.
    if (step.room.name.empty() && step.number == 1) {
        pilot.Level().ForEach<CheckPoint>([&](const CheckPoint& point) { restingPlaces.push_back(point.GetPos()); });
    }
    // An arena brings a checkpoint of its own, inside its gates, which is not at either end of the room.
    if (!trial.room.empty() && step.room.name == trial.room && step.number == 1) {
        pilot.Level().ForEach<Arena>([&](const Arena& arena) {
            arena.node->ForEach<CheckPoint>(
                [&](const CheckPoint& point) { restingPlaces.push_back(point.GetPos() - step.room.offset); });
        });
    }
    if (isInPicture) roomOffset = step.room.offset;
    if (isInPicture) overview.MarkStep(pilot.Feet());
    if (evidence.trace) {
        details +=
            fmt::format("  {:6.2f} s  {:<16} {:<44} {}\n", Seconds(), step.room.name, step.text, pilot.DescribeHero());
    }
}

void Session::OnFrame(const Pilot& pilot) {
    ++frames;
    if (evidence.film && isInPicture) film.Look();
    if (evidence.map) overview.Follow(pilot.Hero());
    if (referee->NoteHits()) {
        overview.MarkHit(pilot.Feet());
        if (evidence.trace) details += fmt::format("  {:6.2f} s  hit: {}\n", Seconds(), pilot.DescribeHero());
    }
    referee->Enforce();
}

void Session::Save(const Bitmap& picture, std::string_view kind) {
    std::string name = fmt::format("{}.{}.png", trial.name, kind);
    std::ranges::replace_if(
        name, [](char letter) { return letter == ' ' || letter == '/'; }, '_');
    fs::create_directories(evidence.folder);
    SavePng(picture, evidence.folder / name);
    details += fmt::format("  {}\n", (evidence.folder / name).string());
}

}  // namespace

Outcome Play(const Trial& trial, const Evidence& evidence, const fs::path& overlay) {
    try {
        const fs::path file = overlay / fmt::format("levels/{}/Level {}.tmx", NameOf(trial.mode), trial.level);
        fs::create_directories(file.parent_path());
        std::ofstream(file) << trial.map();
        Outcome outcome = Session(trial, evidence).Run();
        // A level that is drawn whole is known by its own file, and not by the copy.
        const size_t copy = outcome.report.find(overlay.string());
        if (copy != std::string::npos) outcome.report.replace(copy, overlay.string().size(), "assets");
        return outcome;
    } catch (const std::exception& error) {
        return {.report = fmt::format("FAILED {}\n  {}\n", trial.name, error.what())};
    }
}
