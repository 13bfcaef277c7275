#pragma once

#include "framework/effects/EffectType.h"
#include "gameplay/enemies/Monster.h"

/// Hops along its path, with a long rest after each landing, and turns back at whatever blocks it.
class Monster6_Frog : public Monster {
public:
    static void Describe(Schema<Monster6_Frog>& schema);

private:
    void OnLoad() override;
    void OnStep() override;
    void OnFrame() override;
    bool IsPushing() override;
    bool IsGrounded() override;
    void TurnAround() override;

    void Roam();
    void HeadForNextWaypoint();
    void Jump();
    void Land(const Collider& ground);

    float jumpForce = 1;
    EffectType landSmokeID = EffectType::GroundDust;
    /// The direction of the next jump.
    float newDir = 1;
    float jumpTimer = 0;
};
