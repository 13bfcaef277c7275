/*
 * Finds a hero near a point, pushes one away from a source, and picks where something drops on the
 * arena.
 */
#include "gameplay/enemies/bosses/HeroReach.h"

#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

constexpr float DROP_SPREAD = 7;
constexpr float AIM_CHANCE = 0.9f;
constexpr float AIM_ERROR = 0.2f;

}  // namespace

PlayerController* FindHero(Vec2 centre, float radius) {
    const Collider* body = Physics::OverlapCircle(centre, radius, LayerMask::Of({"Hero"}));
    return body ? PlayerController::Of(*body) : nullptr;
}

void ThrowAway(PlayerController& hero, Vec2 source, Vec2 push) {
    // `push.x` is given as a positive strength, and the sign comes from the side the hero is on.
    // At the same x the push goes right.
    hero.AddForce({source.x > hero.GetPos().x ? -push.x : push.x, push.y});
}

Vec2 PickDropPoint(bool seeksHero, std::optional<float> strayHeight) {
    // A seeking drop still strays one time in ten. It then lands anywhere from -7 to 7, not within
    // 0.2 of the hero, and takes `strayHeight` if there is one.
    const bool aims = seeksHero && Random().Chance(AIM_CHANCE);
    const float x = aims ? PlayerManager::Instance->selectedPlayer->GetPos().x + Random().Range(-AIM_ERROR, AIM_ERROR)
                         : Random().Range(-DROP_SPREAD, DROP_SPREAD);
    if (!aims && strayHeight) return {x, *strayHeight};
    return {x, static_cast<float>(Random().Range(LOWEST_DROP, HIGHEST_DROP + 1))};
}
