#pragma once

#include "gameplay/enemies/bosses/dragons/DragonBoss.h"

/// The elder dragon, which never leaves its place. It fires volleys of four, and below half its HP it first walls
/// itself in with fire.
class Boss3Ver2 : public DragonBoss {
private:
    void OnFrame() override;
    void OnStep() override {}
    void Init() override;
    void OnTakeOff() override;
    void OnLanding(Vec2 groundPoint) override;
    Routine DoShootFireball() override;
    Routine DoGroundFire() override;
};
