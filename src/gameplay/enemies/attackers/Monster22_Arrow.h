#pragma once

#include "gameplay/enemies/Monster.h"
#include "gameplay/enemies/attackers/Aim.h"

class Spike;

/// The flying archer: it hovers while it sees a hero ahead and shoots, or strikes one that is too close for that.
class Monster22_Arrow : public Monster {
public:
    static void Describe(Schema<Monster22_Arrow>& schema);

    void Die(std::string_view animName) override;

private:
    void OnLoad() override;
    void Init() override;
    void OnFrame() override;
    bool IsPushing() override { return ProbePush(); }
    bool IsGrounded() override { return true; }
    void TurnAround() override { Reverse(); }

    void Engage(float distance);
    void OnRigEvent(std::string_view event);

    Ref<Spike> arrow;
    /// The impulse of a shot.
    float force = 2;
    /// Seconds between shots.
    float throwTimer = 1;
    AudioClip shootSFX;

    LayerMask killLayer;
    Aim aim{*this};
};
