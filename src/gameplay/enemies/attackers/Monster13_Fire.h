#pragma once

#include "gameplay/enemies/Monster.h"

class Fireball;

/// The dropper: a flyer that lets a fireball fall every few seconds, whoever is below.
class Monster13_Fire : public Monster {
public:
    static void Describe(Schema<Monster13_Fire>& schema);

    void Die(std::string_view animName) override;

private:
    void OnLoad() override;
    void OnFrame() override;
    bool IsPushing() override { return ProbePush(); }
    bool IsGrounded() override { return true; }
    void TurnAround() override { Reverse(); }
    void ShowProbeAttack() override;

    Ref<Fireball> fireBall;
    /// Seconds between drops.
    float fireTime = 4;
    float throwTimer = 0;
};
