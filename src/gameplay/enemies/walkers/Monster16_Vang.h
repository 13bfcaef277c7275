#pragma once

#include "gameplay/enemies/Monster.h"

/// The walking gold monster: it sheds coins at every hit, and runs from the blow.
class Monster16_Vang : public Monster {
public:
    void TakeDamage(Vec2 from, Vec2 force, int damage) override;
    void Die(std::string_view animName) override;

private:
    void OnLoad() override;
    bool IsPushing() override { return ProbePush(false); }
    bool IsGrounded() override { return ProbeGround(); }
    void OnHit() override { ShedCoins(); }
};
