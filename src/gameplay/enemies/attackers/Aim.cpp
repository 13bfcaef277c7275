/*
 * Finds a hero with a ray along the owner's gaze, remembers him as the target, and sends
 * projectiles to his side. Look must have found someone before IsCue can be true, and Shoot relies
 * on that target without testing it.
 */
#include "gameplay/enemies/attackers/Aim.h"

#include "engine/physics/Physics.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/projectiles/ProjectileObject.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float SIGHT_RANGE = 5;

}  // namespace

std::optional<float> Aim::Look(LayerMask killLayer) {
    if (targetCheckTimer > 0) {
        targetCheckTimer -= Time::Delta();
        return {};
    }
    const RayHit hit =
        Physics::Raycast(owner.pushPosTransform->Position(), owner.lookDirection, SIGHT_RANGE, killLayer);
    PlayerController* hero = hit ? PlayerController::Of(*hit.collider) : nullptr;
    // An earlier target is kept, so an attack already begun can still shoot after he leaves the
    // line of sight.
    if (!hero) return {};
    target = hero;
    return hit.distance;
}

PlayerController* Aim::Target() const {
    return target;
}

bool Aim::IsCue(std::string_view event) const {
    return event == SHOOT_EVENT && target && !owner.isDead;
}

void Aim::Shoot(ProjectileObject& projectile, const Node& from, float force) const {
    // With a force of 3 and the target on the left, the launch vector is (-3, 0).
    projectile.Launch(from.Position(), RIGHT * force * owner.SideOf(target->GetPos()));
}
