#pragma once

#include "gameplay/enemies/Monster.h"

/// Stands in place, and bites whoever touches it.
class Monster2 : public Monster {
private:
    void OnStep() override {}
    void OnFrame() override { Jitter(WIDE_JITTER); }
    bool IsPushing() override { return isPushing; }
    bool IsGrounded() override { return isGrounded; }
    void TurnAround() override { Reverse(); }
};
