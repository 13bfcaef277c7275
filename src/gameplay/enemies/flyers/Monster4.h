/*
 * A flyer that reports ground at all times, probes for what it pushes against and turns by
 * reversing.
 */
#pragma once

#include "gameplay/enemies/Monster.h"

/// The plain flyer.
class Monster4 : public Monster {
public:
    void Die(std::string_view animName) override;

private:
    void OnLoad() override;
    bool IsPushing() override { return ProbePush(); }
    bool IsGrounded() override { return true; }
    void TurnAround() override { Reverse(); }
};
