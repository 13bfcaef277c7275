#include "playtest/pilot/Pilot.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include "engine/content/tiled/TiledMap.h"
#include "engine/core/Text.h"
#include "engine/ui/controls/Blocker.h"
#include "engine/ui/controls/Button.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/LevelMap.h"
#include "framework/panels/Panel.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/fight/Footwork.h"

namespace {

/// A little over half of what a hero runs in a physics step.
constexpr float ARRIVAL_MARGIN = 0.06f;
/// Seconds from the last step to the win: a key flies to its lock, and the bars rise.
constexpr float VICTORY_SECONDS = 10;
/// The tutorial is the only thing that takes a direction away for longer.
constexpr int TUTORIAL_FRAMES = 6;
/// The buttons that turn an offer down.
constexpr std::array REFUSALS{"*.Close", "*.Hide", "*.No*", "*.Cancel"};

bool Matches(std::string_view pattern, const std::string& name) {
    return fnmatch(std::string(pattern).c_str(), name.c_str(), 0) == 0;
}

void Collect(Node& root, std::string_view path, std::vector<Node*>& found) {
    const size_t slash = path.find('/');
    for (Node& child : root.Children()) {
        if (child.IsDestroyed()) continue;
        if (!Matches(path.substr(0, slash), child.name)) {
            Collect(child, path, found);
        } else if (slash == std::string_view::npos) {
            found.push_back(&child);
        } else {
            Collect(child, path.substr(slash + 1), found);
        }
    }
}

PlayerInput KeyFor(float direction) {
    return direction < 0 ? PlayerInput::Left : PlayerInput::Right;
}

}  // namespace

Pilot::Pilot(Playtest& game) : game(game) {
    if (!game.IsRunning() || !LevelMap::Loaded()) throw PlaytestError("no level is running");
    game.Await("the controls",
               [] { return OnScreenKeyHandler::Instance && OnScreenKeyHandler::Instance->IsRunning(); });
    content = LevelMap::Loaded()->content;
    lookout.Survey(*content);

    World::Get().Root().ForEach<Button>([&](Button& button) {
        if (button.IsBoundTo("OnScreenKeyHandler.Use")) useButton = &button;
    });
    World::Get().Root().ForEach<Panel>([&](Panel& panel) {
        if (panel.node->Get<Blocker>()) popUps.emplace_back(&panel);
    });
}

// The route

void Pilot::Solve() {
    const LevelManager& levels = *LevelManager::Instance;
    const Route route =
        ReadRoute(TiledMap::OfLevel(fmt::format("{}/Level {}", NameOf(levels.currentMode), levels.currentLevel)));
    for (const PlayerInput key : {PlayerInput::Left, PlayerInput::Right}) game.Release(key);
    try {
        for (const RouteStep& next : route) Play(next);
        obstacle = "the route is over, but the level is not won";
        framesLeft = FramesIn(VICTORY_SECONDS);
        while (true) StandBy(*this);
    } catch (const LevelWon&) {
        AwaitVictory();
    } catch (const PlaytestError& error) {
        if (game.IsRunning()) HoldKey(0);
        throw PlaytestError(fmt::format("{}: {}; {}", step.Describe(), error.what(), DescribeHero()));
    }
}

void Pilot::Play(const RouteStep& next) {
    const bool isNewRoom = next.number == 1;
    step = next;
    framesLeft = FramesIn(step.maxSeconds + dawdle);
    obstacle.clear();
    watched.clear();
    CheckLevel();
    if (isNewRoom) {
        for (int left = FramesIn(dawdle); left > 0 || !lookout.HasSeenEnough(); --left) StandBy(*this);
    }
    onStep.Raise(step);
    step.play(*this);
}

void Pilot::AwaitVictory() {
    HoldKey(0);
    const GameController& flow = *GameController::Instance;
    game.Await("the end of the level", [&] { return flow.isLevelDone; });
    // A wrong answer ends a level too, and costs a heart.
    const bool hasStars = PrefInfo::GetLevelStars(flow.currentLevel, flow.currentMode) > 0;
    if (!hasStars || PrefInfo::GetHeart() < heartsInPlay) throw PlaytestError(step.Describe() + ": the level is lost");
}

std::string Pilot::DescribeHero() const {
    if (!content || !PlayerManager::Instance) return "there is no hero";
    const PlayerController& hero = Hero();
    const Vec2 pixel = step.room.ToPixel(Feet());
    const char* pose = hero.isDead ? "dead" : hero.IsHanging() ? "hanging" : HasFooting() ? "standing" : "in the air";
    return fmt::format("hero {} at {:.0f} {:.0f}, {}, {} HP{}", hero.id, pixel.x, pixel.y, pose, hero.currentHp,
                       hero.collectedKey == PlayerController::NO_KEY ? "" : ", with his key");
}

// Eyes

PlayerController& Pilot::Hero() const {
    return *PlayerManager::Instance->selectedPlayer;
}

Vec2 Pilot::Feet() const {
    return Hero().GetPos();
}

bool Pilot::HasFooting() const {
    const PlayerController& hero = Hero();
    return hero.IsStanding() && !hero.IsHanging() && std::abs(hero.Velocity().y) < hero.moveSpeed;
}

Node& Pilot::Room() const {
    Node* group = step.room.name.empty() ? nullptr : content->Find(step.room.name);
    return group ? *group : *content;
}

std::vector<Node*> Pilot::FindAll(std::string_view name) const {
    if (name == "hero") return {Hero().node};
    std::vector<Node*> found;
    Collect(Room(), name, found);
    if (found.empty()) Collect(*content, name, found);
    if (found.empty()) throw PlaytestError(fmt::format("there is no object \"{}\"", name));
    return found;
}

const Thing& Pilot::Watch(std::string_view name) {
    return Watch(*FindAll(name).front());
}

const Thing& Pilot::Watch(Node& object) {
    const Thing& thing = watched.emplace_back(object);
    while (!thing.HasBeenSeenMoving()) StandBy(*this);
    return thing;
}

bool Pilot::CanUse() const {
    return useButton && useButton->IsRunning();
}

// Hands

void Pilot::HoldKey(float direction) {
    if (direction == held) return;
    if (held != 0) game.Release(KeyFor(held));
    if (direction != 0) game.Hold(KeyFor(direction));
    held = direction;
}

bool Pilot::SteerTo(float x) {
    const float way = x - Feet().x;
    // At a sprint, or on a carrier, one step can take him across the margin.
    const float margin = std::max(ARRIVAL_MARGIN, std::abs(Hero().Velocity().x) * Time::STEP * 0.55f);
    const bool isThere = std::abs(way) <= margin;
    Steer(isThere ? 0 : Sign(way));
    return isThere;
}

void Pilot::Face(float direction) {
    Steer(Hero().Facing() == direction ? 0 : direction);
}

void Pilot::Press(PlayerInput input) {
    game.Hold(input);
    game.Release(input);
}

void Pilot::Strike() {
    if (Hero().CanAttack() && !CanUse()) Press(PlayerInput::Attack);
}

void Pilot::Tap(Vec2 point) {
    HoldKey(0);
    game.TapWorld(point);
    CheckLevel();
}

// Time

void Pilot::Frame() {
    if (--framesLeft < 0) throw PlaytestError(obstacle.empty() ? "its time has run out" : obstacle);
    if (Hero().IsStunned()) Strike();
    FollowTutorial();
    HoldKey(steering);
    game.RunFrames(1);
    CheckLevel();
    AnswerPopUps();
    lookout.Look(Hero());
    for (Thing& thing : watched) thing.Look();
    onFrame.Raise();
}

void Pilot::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void Pilot::CheckLevel() {
    if (!content || !content->IsLive()) throw PlaytestError("the level is gone");
    if (LevelMap::Loaded()->isFinished) throw LevelWon();
    if (GameController::Instance->isLevelDone) throw PlaytestError("the level is lost");
    heartsInPlay = PrefInfo::GetHeart();
}

void Pilot::AnswerPopUps() {
    const auto isUp = [](const Ref<Panel>& panel) { return panel && panel->node->IsLive() && !panel->IsClosing(); };
    if (!game.CurrentAd() && std::ranges::none_of(popUps, isUp)) return;

    HoldKey(0);
    const auto answer = [&] {
        if (game.CurrentAd()) game.CloseAd();
        for (const std::string& button : game.Buttons()) {
            if (std::ranges::none_of(REFUSALS, [&](const char* refusal) { return Matches(refusal, button); })) continue;
            game.Tap(button);
            break;
        }
        return !game.CurrentAd() && std::ranges::none_of(popUps, isUp);
    };
    game.Await("a way out of a pop-up", answer);
    CheckLevel();
}

bool Pilot::IsSteeringHeard() const {
    const OnScreenKeyHandler& controls = *OnScreenKeyHandler::Instance;
    return held == 0 || (held < 0 ? controls.isLeftDown : controls.isRightDown);
}

void Pilot::FollowTutorial() {
    const OnScreenKeyHandler& controls = *OnScreenKeyHandler::Instance;
    if (controls.monsterDieTut) Strike();
    framesUnheard = IsSteeringHeard() ? 0 : framesUnheard + 1;
    if (framesUnheard < TUTORIAL_FRAMES) return;

    framesUnheard = 0;
    HoldKey(0);
    const std::vector<std::string> buttons = game.Buttons();
    const auto isOffered = [&](std::string_view button) { return std::ranges::count(buttons, button) > 0; };
    if (isOffered("OnScreenKeyHandler.JumpDown") && !isOffered("OnScreenKeyHandler.OnRightDown")) {
        Press(PlayerInput::Jump);
    }
}
