#pragma once

#include "gameplay/enemies/Monster.h"

/// The flying gold monster: it sheds coins at every hit.
class Monster15_VangBay : public Monster {
public:
    void Die(std::string_view animName) override;

private:
    void OnLoad() override;
    bool IsPushing() override { return ProbePush(false); }
    bool IsGrounded() override { return true; }
    void TurnAround() override { Reverse(); }
    void OnHit() override { ShedCoins(); }
};
