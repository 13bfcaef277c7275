#include "playtest/pilot/Errands.h"

#include "engine/graphics/Camera.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "gameplay/hero/InteractObject.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/level/doors/Key.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/travel/Travel.h"

namespace {

constexpr float PUSH_TOLERANCE = 0.1f;
/// How near its mark a box is only nudged on.
constexpr float NUDGE_DISTANCE = 0.7f;
/// In frames: a box comes to rest within this, or rocks on an edge.
constexpr int LONGEST_REST = 90;
/// A box that has gone less far has not moved.
constexpr float MOVED = 0.01f;
/// The longest short press with which he nudges a box, in frames.
constexpr int MOST_NUDGE = 8;
/// A box that has fallen this far has gone down the hole that it was meant for.
constexpr float HOLE_DEPTH = 0.6f;
/// How far he steps to get out of the reach of something to use, and how far from a crate's other side he strikes it.
constexpr float BACK_OFF = 0.4f;
constexpr float OTHER_SIDE = 0.9f;
/// An upgrade is shown off, with the controls off, from the frame after its use.
constexpr int USE_FRAMES = 3;
/// After a switch a person lets the view come over to the other hero: until it is this near him, or, held at the edge
/// of the level, it has moved less than this in the last so many frames, once it has had time to gather speed; for at
/// most so many frames.
constexpr float VIEW_CENTRED = 0.5f;
constexpr float VIEW_SETTLED = 0.05f;
constexpr int PAN_LOOK_FRAMES = 10;
constexpr int PAN_START_FRAMES = 30;
constexpr int LONGEST_PAN = 180;

/// The part of a box or a slider that gives way.
Rect LooseBounds(const Thing& thing) {
    const Body* body = thing.node->GetInChildren<Body>();
    if (!body) throw PlaytestError("it cannot be pushed");
    return Thing(*body->node).Bounds();
}

void GetBehind(Pilot& pilot, const Thing& box, float direction) {
    const auto place = [&] {
        const Rect bounds = LooseBounds(box);
        return Vec2{bounds.Centre().x - direction * (bounds.Size().x / 2 + Ghost::SIZE.x), bounds.min.y};
    };
    const auto isBehind = [&](Vec2 feet) {
        return std::abs(feet.x - place().x) < 0.4f && feet.y > place().y - 1 && feet.y < LooseBounds(box).Centre().y;
    };
    Travel(pilot, {.place = place, .isMetAt = isBehind});
}

void AwaitRest(Pilot& pilot, const Thing& thing) {
    pilot.Steer(0);
    // One that rocks on an edge is as still as it gets.
    int frames = 0;
    do {
        pilot.Frames(3);
        frames += 3;
    } while (!thing.IsStill() && frames < LONGEST_REST);
}

void PressUse(Pilot& pilot) {
    pilot.Press(PlayerInput::Use);
    pilot.AwaitHands();
    pilot.Frames(USE_FRAMES);
    while (!OnScreenKeyHandler::Instance->isActive) pilot.Frame();
}

const Key* FindKey(const Pilot& pilot) {
    const Key* nearest = nullptr;
    const auto distance = [&](const Key& key) { return Distance(key.node->Position(), pilot.Feet()); };
    pilot.Level().ForEach<Key>([&](const Key& key) {
        if (key.node->IsLive() && key.id == pilot.Hero().id && (!nearest || distance(key) < distance(*nearest)))
            nearest = &key;
    });
    return nearest;
}

}  // namespace

void Use(Pilot& pilot, const Thing& thing) {
    pilot.obstacle = "it does not appear";
    while (!thing.IsOn()) StandBy(pilot);
    // A press of the sword that was on its way when the use button came may have opened it already.
    const InteractObject* object = thing.node->GetInChildren<InteractObject>();
    const auto isSpent = [&] { return object && !object->CanUse(); };
    if (isSpent()) return;
    GoToThing(pilot, thing);
    pilot.obstacle = "the use button does not show";
    while (!pilot.CanUse()) {
        if (isSpent()) return;
        StandBy(pilot);
    }
    PressUse(pilot);
}

void Push(Pilot& pilot, const Thing& box, float x) {
    const auto middle = [&] { return LooseBounds(box).Centre().x; };
    // How far a box goes for each frame of a short press, as he finds out.
    float perFrame = pilot.Hero().moveSpeed * Time::FRAME;
    const float direction = Sign(x - middle());
    const auto wayLeft = [&] { return (x - middle()) * direction; };
    while (wayLeft() > PUSH_TOLERANCE) {
        GetBehind(pilot, box, direction);
        pilot.obstacle = "it does not move on";
        const auto hasFallen = [&] { return LooseBounds(box).Centre().y < pilot.Feet().y - HOLE_DEPTH / 4; };
        if (pilot.hands.Lag() > 0 && wayLeft() < NUDGE_DISTANCE) {
            // Hands that are let go late can only nudge it the last bit, a short press at a time.
            const float before = middle();
            const int frames = std::clamp(1 + static_cast<int>(std::lround(wayLeft() / perFrame)), 2, MOST_NUDGE);
            pilot.Steer(0);
            while (pilot.hands.FramesSincePress() < Hands::DOUBLE_TAP) pilot.Frame();
            pilot.hands.Press(direction < 0 ? PlayerInput::Left : PlayerInput::Right, frames);
            pilot.AwaitHands();
            AwaitRest(pilot, box);
            const float moved = std::abs(middle() - before);
            // A press that did not move it was too short.
            perFrame = moved > MOVED ? moved / static_cast<float>(frames - 1) : perFrame / 2;
        } else {
            // What a box slides once he lets go.
            const auto slide = [&] {
                const float late = pilot.Lag() + static_cast<float>(Hands::PERSON_SCATTER) * Time::FRAME;
                return std::pow(box.Velocity().x, 2.0f) / 8 + std::abs(box.Velocity().x) * (pilot.Lag() > 0 ? late : 0);
            };
            // Late hands stop short, and nudge it on.
            const float shortOf = pilot.hands.Lag() > 0 ? NUDGE_DISTANCE : PUSH_TOLERANCE / 2;
            do {
                pilot.Steer(direction);
                pilot.Frame();
            } while (wayLeft() > shortOf + slide() && !hasFallen());
            AwaitRest(pilot, box);
        }
        if (hasFallen() && wayLeft() < NUDGE_DISTANCE) return;
    }
}

void Break(Pilot& pilot, const Thing& thing) {
    const auto inReach = [&](Vec2 feet) { return CanStrikeFrom(feet, thing.Bounds()); };
    while (thing.IsOn() && thing.Bounds().Size() != Vec2{}) {
        Travel(pilot, {.place = [&] { return thing.Bounds().Centre(); },
                       .isMetAt = inReach,
                       .isOver = [&] { return !thing.IsOn(); }});
        const float side = Sign(thing.Bounds().Centre().x - pilot.Feet().x);
        if (pilot.CanUse()) {
            // Something to use nearby has taken the sword's button. He strikes from a little further off, or nearer.
            for (const float step : {-BACK_OFF, BACK_OFF}) {
                const float x = pilot.Feet().x + side * step;
                if (!CanStrikeFrom({x, pilot.Feet().y}, thing.Bounds())) continue;
                GoToX(pilot, x);
                if (!pilot.CanUse()) break;
            }
            // Or from its other side, or else he opens what is in the way first.
            const Rect bounds = thing.Bounds();
            const float otherSide = bounds.Centre().x + side * (bounds.Size().x / 2 + OTHER_SIDE);
            const auto isThere = [&](Vec2 feet) { return std::abs(feet.x - otherSide) <= BACK_OFF / 2; };
            if (pilot.CanUse() && !TryTravel(pilot, {.place =
                                                         [&] {
                                                             return Vec2{otherSide, pilot.Feet().y};
                                                         },
                                                     .isMetAt = isThere})) {
                PressUse(pilot);
            }
            continue;
        }
        Act(pilot, {.x = pilot.Feet().x, .facing = side, .strike = pilot.Hero().Facing() == side});
    }
}

void Take(Pilot& pilot, const Thing& thing) {
    pilot.obstacle = "it does not appear";
    while (!thing.IsOn()) StandBy(pilot);
    Goal goal = Touching([&] { return thing.Area(); });
    goal.isOver = [&] {
        return !thing.IsOn() || (thing.Area().Size() != Vec2{} && goal.isMetAt(pilot.Feet()) && pilot.HasFooting());
    };
    Travel(pilot, goal);
}

void TakeKey(Pilot& pilot) {
    const auto hasKey = [&] { return pilot.Hero().collectedKey != PlayerController::NO_KEY; };
    while (!hasKey()) {
        pilot.obstacle = "his key does not appear";
        const Key* key = FindKey(pilot);
        if (!key) {
            StandBy(pilot);
            continue;
        }
        const Thing& thing = pilot.Watch(*key->node);
        while (!hasKey() && (thing.Area().Size() == Vec2{} || thing.Velocity().y < -1)) StandBy(pilot);
        Goal goal = Touching([&] { return thing.Area(); });
        goal.isOver = hasKey;
        Travel(pilot, goal);
    }
}

void Tap(Pilot& pilot, const Thing& thing) {
    pilot.obstacle = "it is not on the screen";
    while (!thing.IsOn() || !Camera::Main()->View().Contains(thing.Area().Centre())) StandBy(pilot);
    pilot.Tap(thing.Area().Centre());
    pilot.Frame();
}

void SwitchHero(Pilot& pilot) {
    while (!pilot.HasFooting()) StandBy(pilot);
    pilot.Steer(0);
    const PlayerController* before = &pilot.Hero();
    pilot.Press(PlayerInput::Switch);
    pilot.AwaitHands();
    pilot.Frame();
    if (&pilot.Hero() == before) throw PlaytestError("there is no other hero to switch to");
    while (!pilot.Hero().isVisible) pilot.Frame();
    if (pilot.hands.Lag() == 0) return;
    const auto centre = [] { return Camera::Main()->View().Centre().x; };
    float looked = centre();
    for (int frames = 1; frames <= LONGEST_PAN && std::abs(centre() - pilot.Feet().x) > VIEW_CENTRED; ++frames) {
        StandBy(pilot);
        if (frames % PAN_LOOK_FRAMES != 0) continue;
        if (frames >= PAN_START_FRAMES && std::abs(centre() - looked) < VIEW_SETTLED) return;
        looked = centre();
    }
}
