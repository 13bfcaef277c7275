#pragma once

#include "gameplay/enemies/bosses/dragons/DragonBoss.h"

/// The red dragon. It flies from side to side, with a volley after each landing. Below half its HP it flies straight
/// up instead, sets the floor ablaze, and crashes down on the other side, where it lies stunned.
class Boss3 : public DragonBoss {
public:
    static void Describe(Schema<Boss3>& schema);

    /// Takes off, if it stands on the ground.
    void FlyAway();
    void FlyUp();

    /// From the crouch before a take-off to the landing.
    bool IsFlying() const { return isFlying; }
    bool IsFlyingUpward() const { return isFlying && isFlyUpward; }

private:
    void OnLoad() override;
    void OnFrame() override;
    void OnStep() override;
    void Init() override;
    void OnTakeOff() override;
    void OnLanding(Vec2 groundPoint) override;
    Routine DoShootFireball() override;
    Routine DoGroundFire() override;

    void Fly();
    void BeginFlight();
    void Boost();
    void StepUpward();
    void StepSideways();
    void EndFlight();
    /// The upward speed at which a step's gravity leaves it where it is.
    float HoverSpeed() const;
    Routine DoStun();
    void AnimationState_Event(std::string_view event);

    std::vector<Ref<Fireball>> fireBalls;
    AudioClip flapBoostSFX, roarSFX;

    /// Seconds on the ground until the next take-off.
    float jumpTimer = 1;
    /// The side that it flies to, and the height that it took off from.
    Vec2 flyPos;
    /// Seconds of crouching left.
    float delayFlyUp = 0.5f;
    float flyForce = 40;
    /// The phase of the wave that it flies in.
    float a = 0;
    bool isFlyUpward = false;
    /// Its wings carry it. Once cleared, it falls.
    bool canFly = false;
    bool isFlying = false;
    /// The boost at the end of the crouch is done.
    bool flyEffect = false;
    /// An upward flight has reached its top, and changed sides.
    bool isTop = false;
};
