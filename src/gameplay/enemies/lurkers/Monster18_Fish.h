#pragma once

#include "gameplay/enemies/Monster.h"

/// Leaps straight out of the water, again and again, and bites at once whoever it meets.
class Monster18_Fish : public Monster {
public:
    static void Describe(Schema<Monster18_Fish>& schema);

    void Die(std::string_view) override { DieEmptyHanded(); }
    void Fly();

    bool IsAirborne() const { return isAirborn; }

private:
    void OnLoad() override;
    void OnStep() override { IsGrounded(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void SetIdle() override {}
    bool IsPushing() override { return isPushing; }
    bool IsGrounded() override;

    void Splash();
    void Dive();

    /// Its body, which is only solid out of the water.
    Ref<Collider> bc2d;
    AudioClip waterSplashSFX;
    /// The impulse of a leap.
    float force = 1;
    /// Seconds in the water between leaps.
    float delay = 2;

    float timer = 0;
    bool isFalling = false;
    bool isAirborn = false;
};
