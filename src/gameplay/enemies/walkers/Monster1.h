#pragma once

#include "gameplay/enemies/Monster.h"

/// The plain walker: to and fro along its path, or between walls and gaps.
class Monster1 : public Monster {
private:
    void OnLoad() override;
    bool IsPushing() override { return ProbePush(); }
    bool IsGrounded() override { return ProbeGround(); }
    void ShowAttack() override { ShowStandingAttack(); }
};
