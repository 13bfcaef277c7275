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
#include "gameplay/level/stations/TreasureChest.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/travel/Ghost.h"

namespace {

/// A step's time has run out: he is stuck, or has lost his way.
struct OutOfTime : PlaytestError {
    using PlaytestError::PlaytestError;
};

/// How near the hero an object of the step is when he gets to it.
constexpr float REACH = 0.5f;
/// From a chest's middle to the far end of the area where it takes the use button, and a little more.
constexpr float CHEST_REACH = 1.2f;
/// A little over half of what a hero runs in a physics step.
constexpr float ARRIVAL_MARGIN = 0.06f;
/// Seconds from the last step to the win: a key flies to its lock, and the bars rise.
constexpr float VICTORY_SECONDS = 10;
/// In frames: a direction that is let go after one is not heard, and it takes him a frame less far than it is held.
constexpr int SHORTEST_PRESS = 2;
/// How near his mark a person can stop him.
constexpr float PERSON_MARGIN = 0.095f;
/// How far from a room's way in a hero comes back at the checkpoint there.
constexpr float COMEBACK_MARGIN = 1;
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

Pilot::Pilot(Playtest& game, Handedness handedness, uint64_t seed) : hands(game, handedness, seed), game(game) {
    if (!game.IsRunning() || !LevelMap::Loaded()) throw PlaytestError("no level is running");
    game.Await("the controls",
               [] { return OnScreenKeyHandler::Instance && OnScreenKeyHandler::Instance->IsRunning(); });
    content = LevelMap::Loaded()->content;
    lookout.Survey(*content);
    lookout.isScreenBound = handedness == Handedness::Person;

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
    route = ReadRoute(TiledMap::OfLevel(fmt::format("{}/Level {}", NameOf(levels.currentMode), levels.currentLevel)));
    for (const PlayerInput key : {PlayerInput::Left, PlayerInput::Right}) game.Release(key);
    try {
        for (stepIndex = 0; stepIndex < route.size();) {
            try {
                Play(route[stepIndex], stepIndex + 1 < route.size() ? &route[stepIndex + 1] : nullptr);
                ++stepIndex;
            } catch (const Revived& revived) {
                stepIndex = revived.room;
            } catch (const OutOfTime&) {
                if (!BeginsRoomAgain()) throw;
            }
        }
        obstacle = "the route is over, but the level is not won";
        framesLeft = FramesIn(VICTORY_SECONDS);
        while (true) StandBy(*this);
    } catch (const LevelWon&) {
        AwaitVictory();
    } catch (const PlaytestError& error) {
        if (game.IsRunning()) hands.Drop();
        throw PlaytestError(fmt::format("{}: {}; {}", step.Describe(), error.what(), DescribeHero()));
    }
}

void Pilot::Play(const RouteStep& next, const RouteStep* after) {
    const bool isNewRoom = next.number == 1;
    onward.reset();
    step = next;
    framesLeft = FramesIn(step.maxSeconds + dawdle);
    obstacle.clear();
    watched.clear();
    aimedAt.clear();
    CheckLevel();
    if (isNewRoom) {
        for (int left = FramesIn(dawdle); left > 0 || !lookout.HasSeenEnough(); --left) StandBy(*this);
    }
    onStep.Raise(step);
    // A player who knows the level is already on his way when a spring throws him.
    if (after && hands.Lag() > 0) onward = after->flight;
    step.play(*this);
}

void Pilot::ComeBack() {
    // A level that is drawn whole has no rooms, and an arena's checkpoint stands within its gates: he goes on with the
    // step. Otherwise he has come back at the way in of a room that he has been through, or at the start.
    if (step.room.name.empty()) return;
    for (size_t i = stepIndex + 1; i-- > 0;) {
        const RouteStep& first = route[i];
        if (first.number != 1 || first.room.offset.x > Feet().x + COMEBACK_MARGIN) continue;
        if (i > 0 && Feet().x > first.room.offset.x + COMEBACK_MARGIN) return;
        hands.Drop();
        handle = nullptr;
        throw Revived{i};
    }
}

bool Pilot::BeginsRoomAgain() {
    // With exact hands a route must work as it is written, and a level that is drawn whole has no rooms to begin.
    if (hands.Lag() == 0 || step.room.name.empty() || Hero().isDead) return false;
    size_t first = stepIndex;
    while (first > 0 && route[first].number != 1) --first;
    if (!roomsBegunAgain.insert(first).second) return false;
    hands.Drop();
    handle = nullptr;
    stepIndex = first;
    return true;
}

void Pilot::AwaitVictory() {
    hands.Drop();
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

Vec2 Pilot::ExpectedFeet() const {
    const PlayerController& hero = Hero();
    // He goes on as he goes while the keys stay as they are, whether he rides, sprints or is held up. What carries him
    // goes on when he lets go.
    const float now = hero.Velocity().x;
    const float carried = hands.Held() == 0 ? now : 0;
    float x = Feet().x;
    for (int frame = 0; frame < hands.Lag(); ++frame) {
        const float held = hands.HeldIn(frame);
        x += (held == hands.Held() ? now : carried + held * hero.moveSpeed) * Time::FRAME;
    }
    return {x, Feet().y};
}

int Pilot::LagSteps() const {
    return static_cast<int>(std::lround(Lag() / Time::STEP));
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

bool Pilot::CanSteer(float direction) const {
    const char* button = direction < 0 ? "OnScreenKeyHandler.OnLeftDown" : "OnScreenKeyHandler.OnRightDown";
    return std::ranges::count(game.Buttons(), button) > 0;
}

void Pilot::Aim(const Node& object, const Rect& area) {
    if (aimedAt.insert(&object).second) onAim.Raise(object, area);
}

bool Pilot::CanUse() const {
    return useButton && useButton->IsRunning();
}

// Hands

bool Pilot::SteerTo(float x, bool isPassing) {
    const float way = x - ExpectedFeet().x;
    // At a sprint, or on a carrier, one step can take him across the margin.
    float margin = std::max(ARRIVAL_MARGIN, std::abs(Hero().Velocity().x) * Time::STEP * 0.55f);
    const bool isSettled = hands.Held() == 0 && !hands.IsSteering();
    if (hands.Lag() > 0 && isSettled) margin = std::max(margin, PERSON_MARGIN);
    // Where he could not come back, as in the first lesson, he lets go short of the mark, and nudges on.
    const float shortfall = Hero().moveSpeed * Time::FRAME * static_cast<float>(Hands::PERSON_SCATTER) + margin;
    if (hands.Lag() > 0 && !isSettled && std::abs(way) < shortfall && !CanSteer(-Sign(way))) {
        Steer(0);
        return false;
    }
    if (std::abs(way) > margin) {
        // As far as he runs while a press is on its way.
        const float reach = Hero().moveSpeed * Time::FRAME * static_cast<float>(hands.Lag());
        if (isSettled && hands.Lag() > 0 && hands.FramesSincePress() < Hands::DOUBLE_TAP) {
            // Pressed again so soon, he would sprint.
            Steer(0);
        } else if (isSettled && std::abs(way) < reach) {
            // A key that is let go late puts him only about there; the last bit is one short press.
            Steer(0);
            const int frames = 1 + static_cast<int>(std::lround(std::abs(way) / (Hero().moveSpeed * Time::FRAME)));
            hands.Press(KeyFor(way), std::max(SHORTEST_PRESS, frames));
        } else if (!isSettled && std::abs(way) < 2 * reach && Sign(way) != hands.Chosen()) {
            // Near the mark, a change of mind would only make him dither, or sprint off with a double tap. He lets go,
            // and mends the rest once his hands are still.
            Steer(0);
        } else {
            Steer(Sign(way));
        }
        return false;
    }
    Steer(0);
    return hands.Lag() == 0 || isPassing || (isSettled && std::abs(x - Feet().x) <= margin);
}

void Pilot::Face(float direction) {
    Steer(0);
    if (Hero().Facing() != direction && !hands.IsSteering()) hands.Press(KeyFor(direction), 1);
}

void Pilot::Press(PlayerInput input) {
    if (!hands.IsComing(input)) hands.Press(input);
}

void Pilot::Strike() {
    if (!Hero().CanAttack()) return;
    if (!CanUse()) return Press(PlayerInput::Attack);
    // Beside a chest the sword's button has become the hand. A player opens the chest with it, which does no harm, and
    // then has his sword back; beside a lever it would pull the lever.
    if (IsBesideChest()) Press(PlayerInput::Use);
}

bool Pilot::IsBesideChest() const {
    bool isBeside = false;
    Level().ForEach<TreasureChest>([&](const TreasureChest& chest) {
        const InteractObject& object = chest;
        isBeside |= chest.node->IsLive() && object.CanUse() && Distance(chest.node->Position(), Feet()) < CHEST_REACH;
    });
    return isBeside;
}

void Pilot::Tap(Vec2 point) {
    Steer(0);
    hands.Hold(0);
    hands.Tap(point);
    do {
        Frame();
    } while (!hands.AreIdle());
}

void Pilot::AwaitHands() {
    while (!hands.AreIdle()) Frame();
}

// Time

void Pilot::Frame() {
    if (--framesLeft < 0) throw OutOfTime(obstacle.empty() ? "its time has run out" : obstacle);
    if (Hero().IsStunned()) Strike();
    FollowTutorial();
    hands.Hold(steering);
    hands.Deliver();
    onTick.Raise();
    const bool wasDead = Hero().isDead;
    game.RunFrames(1);
    CheckLevel();
    // A player who comes back at a checkpoint plays its room again.
    if (wasDead && !Hero().isDead) ComeBack();
    AnswerPopUps();
    lookout.Look(Hero());
    const Rect reach = Ghost::BodyAt(Feet()).Grown(REACH);
    for (Thing& thing : watched) {
        thing.Look();
        if (thing.IsOn() && thing.Area().Size() != Vec2{} && thing.Area().Overlaps(reach))
            Aim(*thing.node, thing.Area());
    }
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

    hands.Drop();
    // A player takes in what has come up before he answers it.
    game.RunFrames(hands.Lag());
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
    return hands.Held() == 0 || (hands.Held() < 0 ? controls.isLeftDown : controls.isRightDown);
}

void Pilot::FollowTutorial() {
    const OnScreenKeyHandler& controls = *OnScreenKeyHandler::Instance;
    if (controls.monsterDieTut) Strike();
    framesUnheard = IsSteeringHeard() ? 0 : framesUnheard + 1;
    if (framesUnheard < TUTORIAL_FRAMES) return;

    framesUnheard = 0;
    hands.Drop();
    const std::vector<std::string> buttons = game.Buttons();
    const auto isOffered = [&](std::string_view button) { return std::ranges::count(buttons, button) > 0; };
    if (isOffered("OnScreenKeyHandler.JumpDown") && !isOffered("OnScreenKeyHandler.OnRightDown")) {
        Press(PlayerInput::Jump);
    }
}
