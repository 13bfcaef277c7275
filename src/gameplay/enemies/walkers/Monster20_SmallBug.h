#pragma once

#include "gameplay/enemies/Monster.h"

/// A small crawler in one of three colours, which leaves nothing behind.
class Monster20_SmallBug : public Monster {
public:
    void Die(std::string_view) override { DieEmptyHanded(); }

protected:
    void OnLoad() override;
    void Init() override;
    bool IsPushing() override { return ProbePush(); }
    bool IsGrounded() override { return ProbeGround(); }
};
