#include "playtest/pilot/fight/Parry.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/projectiles/Spike.h"
#include "gameplay/hero/PlayerController.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/fight/Footwork.h"
#include "playtest/pilot/fight/Tactics.h"

namespace {

constexpr float RANGE = 7;
constexpr float CHEST_HEIGHT = 0.6f;
/// A shot that is this near when he presses is well inside the swing when that hits.
constexpr float PARRY_DISTANCE = 1.8f;
/// From a thrower's middle: where his sword reaches it.
constexpr float STRIKE_DISTANCE = 1.75f;

bool IsInLineOfFire(Vec2 chest, const Rect& thrower) {
    static const LayerMask COVER = LayerMask::Of({"Ground", "Dynamic", "Breakable"});
    const Vec2 way = thrower.Centre() - chest;
    if (std::abs(way.x) > RANGE || std::abs(way.y) > CHEST_HEIGHT) return false;
    const Vec2 ahead = RIGHT * Sign(way.x);
    return !Physics::Raycast(chest, ahead, std::abs(way.x), COVER) &&
           Physics::Raycast(chest + ahead / 2, DOWN, 1, COVER);
}

/// How far the nearest shot that comes straight at him from that side will be, so many seconds from now.
std::optional<float> IncomingShot(Vec2 chest, float side, float seconds) {
    static const LayerMask SHOTS = LayerMask::Of({"Goblin"});
    std::array<Collider*, 8> buffer{};
    for (const Collider* near : Physics::OverlapCircle(chest, RANGE, SHOTS, buffer)) {
        const Spike* shot = near->node->Get<Spike>();
        if (!shot || shot->rb2d->gravityScale != 0 || shot->rb2d->velocity.x * side >= 0) continue;
        const Vec2 way = shot->node->Position() - chest;
        if (way.x * side > 0 && std::abs(way.y) < 1)
            return std::abs(way.x) - std::abs(shot->rb2d->velocity.x) * seconds;
    }
    return std::nullopt;
}

}  // namespace

void Parry(Pilot& pilot, Monster& foe) {
    const Vec2 chest = pilot.Feet() + UP * CHEST_HEIGHT;
    const Rect body = BodyOf(foe);
    if (!pilot.HasFooting() || !IsInLineOfFire(chest, body)) return Duel(pilot, foe);

    // Late hands carry him on for a while, and into the reach of a thrower's own blow: he stops short by as much.
    const float way = body.Centre().x - pilot.ExpectedFeet().x;
    const float side = Sign(way);
    const std::optional<float> shot = IncomingShot(chest, side, pilot.Lag());
    const bool isThrowing = foe.node->GetInChildren<Rig>()->CurrentClip(0) == "attack";
    const bool isInReach = std::abs(way) < STRIKE_DISTANCE;
    if (shot || isThrowing || isInReach) {
        pilot.Face(side);
    } else {
        pilot.Steer(side);
    }
    if (shot ? *shot < PARRY_DISTANCE : isInReach) pilot.Strike();
    pilot.Frame();
}
