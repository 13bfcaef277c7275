#include "prove/Trial.h"

#include <fmt/format.h>

#include <fstream>

#include "engine/device/Prefs.h"
#include "framework/flow/Chapter.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/UpgradeManager.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/bosses/Arena.h"
#include "gameplay/hero/CheckPoint.h"
#include "gameplay/hero/PlayerController.h"
#include "platform/device/Folders.h"
#include "platform/drawing/Screenshot.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/travel/Ghost.h"
#include "prove/Cover.h"
#include "prove/FilmStrip.h"
#include "prove/Overview.h"
#include "prove/Referee.h"

namespace fs = std::filesystem;

namespace {

constexpr int HEARTS = 3;
/// A new player has one heart, and the first levels must not take it. The very first cost him a HP at most.
constexpr int FIRST_LEVELS = 10;
constexpr int GENTLEST_LEVELS = 3;
/// With a person's hands, a level may cost a heart, and a boss fight two.
constexpr int HEARTS_A_LEVEL = 1;
constexpr int HEARTS_A_FIGHT = 2;
/// How near the hero what hurts him must be to be blamed for it.
constexpr float BLAME_DISTANCE = 0.5f;
/// How far a monster reaches with what the pilot does not see of him.
constexpr float FOE_REACH = 5;
/// What hurts may be gone in the frame after.
constexpr int BLAME_FRAMES = 6;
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

/// What a run may cost: the hearts that the player has at its start, and the most hearts and HP that he may lose.
struct Stakes {
    int hearts = HEARTS;
    int heartsAllowed = 0;
    int hpAllowed = Referee::ANY_HP;
};

Stakes StakesOf(const Trial& trial) {
    const bool isFight = IsBossLevel(trial.level);
    if (trial.hands == Handedness::Exact) return {.heartsAllowed = isFight ? HEARTS : 0};
    // A room is only a part of a level: it must be won, and shows what it costs.
    if (!trial.room.empty()) return {.heartsAllowed = HEARTS};
    if (trial.mode == GameMode::Block && trial.level <= FIRST_LEVELS) {
        return {.hearts = 1, .hpAllowed = trial.level <= GENTLEST_LEVELS ? 1 : Referee::ANY_HP};
    }
    return {.heartsAllowed = isFight ? HEARTS_A_FIGHT : HEARTS_A_LEVEL};
}

/// The object whose part that is, and the part.
std::string NameOf(const Node& part) {
    const Node* object = part.Parent();
    return object && !object->name.empty() ? fmt::format("{}/{}", object->name, part.name) : part.name;
}

void Begin(Playtest& game, const Trial& trial) {
    PrefInfo::SetHeart(StakesOf(trial).hearts);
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
    void OnFrame(Pilot& pilot);
    /// What has just hurt him, as far as the pilot can see, and where it is.
    std::pair<std::string, std::optional<Rect>> Blame(Pilot& pilot) const;
    /// Notes where a player could not see what the pilot acts on.
    void LookAt(const std::string& name, const Rect& area);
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
    /// What has hurt him, and how often.
    std::map<std::string, int> harms;
    /// What lies behind the interface, where and at which shape of screen.
    std::set<std::string> hidden;
    std::string roomName;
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
    if (!hidden.empty()) {
        const std::string unseen = fmt::format("a player cannot see what he must: {}", fmt::join(hidden, "; "));
        failure = failure ? fmt::format("{}\n  {}", *failure, unseen) : unseen;
    }
    std::string report = fmt::format("{} {}: {:.0f} s", failure ? "FAILED" : "won   ", trial.name, Seconds());
    if (referee) report += referee->Losses();
    if (!harms.empty()) {
        std::vector<std::string> blamed;
        for (const auto& [harm, count] : harms) blamed.push_back(count > 1 ? fmt::format("{} x{}", harm, count) : harm);
        report += fmt::format(" ({})", fmt::join(blamed, ", "));
    }
    if (failure) details += fmt::format("  {}\n", *failure);

    if (failure && evidence.shotOfFailure && game.IsRunning()) Save(TakeScreenshot(), "failure");
    if (evidence.film && frames > 0) Save(film.Sheet(), "film");
    if (evidence.film && film.HasHits()) Save(film.HitSheet(), "hits");
    if (evidence.map && referee) {
        Begin(game, trial);
        Save(overview.Draw(game, trial.room), "map");
    }
    const Losses losses = referee ? Losses{referee->HpLost(), referee->HeartsLost()} : Losses{};
    return {!failure, Seconds(), losses, report + '\n' + details};
}

void Session::Fly() {
    Pilot pilot(game, trial.hands, trial.seed);
    if (trial.seed > 1) pilot.dawdle = RandomStream(trial.seed).Range(0.0f, LONGEST_DAWDLE);
    const Stakes stakes = StakesOf(trial);
    referee.emplace(pilot.Level(), stakes.heartsAllowed, stakes.hpAllowed);
    const Subscription steps = pilot.onStep.Subscribe([&](const RouteStep& step) { OnStep(pilot, step); });
    const Subscription ticks = pilot.onFrame.Subscribe([&] { OnFrame(pilot); });
    const Subscription aims = pilot.onAim.Subscribe([&](const Node& object, const Rect& area) {
        if (trial.hands == Handedness::Person) LookAt(NameOf(object), area);
    });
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
    roomName = step.room.name;
    if (isInPicture) overview.MarkStep(pilot.Feet());
    if (evidence.trace) {
        details +=
            fmt::format("  {:6.2f} s  {:<16} {:<44} {}\n", Seconds(), step.room.name, step.text, pilot.DescribeHero());
    }
}

void Session::OnFrame(Pilot& pilot) {
    ++frames;
    if (evidence.film && isInPicture) film.Look();
    if (evidence.map) overview.Follow(pilot.Hero());
    if (referee->NoteHits()) {
        overview.MarkHit(pilot.Feet());
        if (evidence.film && isInPicture) film.Hit();
        const auto [harm, area] = Blame(pilot);
        ++harms[harm];
        if (area && trial.hands == Handedness::Person) LookAt(harm, *area);
        if (evidence.trace)
            details += fmt::format("  {:6.2f} s  hit by {}: {}\n", Seconds(), harm, pilot.DescribeHero());
    }
    referee->Enforce();
}

std::pair<std::string, std::optional<Rect>> Session::Blame(Pilot& pilot) const {
    const Rect body = Ghost::BodyAt(pilot.Feet());
    const Danger* nearest = nullptr;
    float least = BLAME_DISTANCE;
    for (const Danger* danger : pilot.lookout.DangersIn(body.Grown(BLAME_DISTANCE + 1))) {
        const std::optional<Rect> lately = danger->Lately(BLAME_FRAMES);
        if (!lately) continue;
        const Rect& harm = *lately;
        const float distance = std::max(
            {harm.min.x - body.max.x, body.min.x - harm.max.x, harm.min.y - body.max.y, body.min.y - harm.max.y});
        if (distance < least) std::tie(nearest, least) = std::pair(danger, distance);
    }
    if (nearest) return {NameOf(*nearest->source->node), nearest->Lately(BLAME_FRAMES)};
    // A boss strikes with more than the colliders that he shows.
    const Monster* foe = nullptr;
    float foeDistance = FOE_REACH;
    pilot.Level().ForEach<Monster>([&](const Monster& monster) {
        const float distance = Distance(monster.GetPos(), pilot.Feet());
        if (!monster.isDead && distance < foeDistance) std::tie(foe, foeDistance) = std::pair(&monster, distance);
    });
    if (!foe) return {"something unseen", std::nullopt};
    return {NameOf(*foe->node), Rect::Around(foe->GetPos(), Ghost::SIZE)};
}

void Session::LookAt(const std::string& name, const Rect& area) {
    for (const Cover::Shape& shape : Cover::SHAPES) {
        const std::vector<std::string> parts = Cover(shape).Hiding(area);
        if (parts.empty()) continue;
        const std::string where = roomName.empty() ? "" : fmt::format(" in {}", roomName);
        hidden.insert(fmt::format("{}{} is behind {} at {}", name, where, fmt::join(parts, " and "), shape.name));
    }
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
