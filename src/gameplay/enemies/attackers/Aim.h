#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

class Monster;
class Node;
class PlayerController;
class ProjectileObject;

/// The eye and the arm of a monster that shoots at a hero whom it sees straight ahead.
class Aim {
public:
    /// The event of the attack clip at which the projectile leaves.
    static constexpr std::string_view SHOOT_EVENT = "shoot";

    explicit Aim(Monster& owner) : owner(owner) {}

    /// Once a frame. The distance to the hero that it sees now, who becomes the target.
    std::optional<float> Look(LayerMask killLayer);
    /// It does not look for that long.
    void Pause(float seconds) { targetCheckTimer = seconds; }
    /// The hero it saw last. It never forgets one.
    PlayerController* Target() const;

    /// Whether that event of its rig is the moment to shoot.
    bool IsCue(std::string_view event) const;
    /// Launches it level, to the target's side.
    void Shoot(ProjectileObject& projectile, const Node& from, float force) const;

private:
    Monster& owner;
    Ref<PlayerController> target;
    float targetCheckTimer = 0.2f;
};
