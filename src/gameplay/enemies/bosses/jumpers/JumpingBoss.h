#pragma once

#include "gameplay/enemies/bosses/Boss.h"

/// The cycle of `Boss1` and `Boss2`: jump across the arena, land with a shock wave, attack, walk at the hero. Being
/// hit brings the next jump nearer.
class JumpingBoss : public Boss {
public:
    static void Describe(Schema<JumpingBoss>& schema);

    /// Jumps toward the other half of the arena.
    void JumpAway();
    /// Starts its attack.
    virtual void ThrowAxe() = 0;

protected:
    static constexpr float WIND_UP_TIME = 0.85f;

    /// `shockWave` is the push for a hero beside whom it lands.
    explicit JumpingBoss(Vec2 shockWave) : shockWave(shockWave) {}

    void OnLoad() override;
    void OnHurt(Vec2 from) override;

    /// Seconds from a hit to its next jump.
    virtual float Patience() const { return 1; }
    /// The pause before it jumps straight after an attack.
    virtual float RestTime() const;
    /// Stands and faces the hero, for an attack that begins with `clip`.
    void TakeAim(std::string_view clip);
    /// What follows an attack: mostly a walk, now and then the next jump.
    Routine DoMoveOn();

    /// Seconds on the ground until the next jump.
    float jumpTimer = 3;
    /// Seconds on the ground until the next attack.
    float axeTimer = 3;

private:
    void OnFrame() override;
    void OnStep() override { Walk(); }
    void Init() override;
    void OnLanding(Vec2 groundPoint) override;

    Routine DoJump(Vec2 jumpForce);

    const Vec2 shockWave;
    float jumpForceMultiply = 1;
    AudioClip jumpSFX;
};
