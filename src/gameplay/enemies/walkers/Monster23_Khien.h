#pragma once

#include "gameplay/enemies/Monster.h"

/// The shield bearer: a walker that can only be hurt from behind, and turns about at every second hit.
class Monster23_Khien : public Monster {
public:
    /// A blow has met its shield.
    void Block();

private:
    void OnLoad() override;
    bool IsPushing() override { return ProbePush(); }
    bool IsGrounded() override { return ProbeGround(); }
    void ShowAttack() override { ShowStandingAttack(); }
    void OnHit() override;

    int hitCount = 0;
};
