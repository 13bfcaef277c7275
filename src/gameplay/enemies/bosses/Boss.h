#pragma once

#include <limits>

#include "engine/content/Bindings.h"
#include "engine/graphics/Sprite.h"
#include "framework/effects/EffectType.h"
#include "gameplay/enemies/Monster.h"

/// What every boss fight has in common: the opening with the bar on the HUD, the damage rule, the landing and the
/// defeat. A boss takes its arena to be centred on x = 0.
class Boss : public Monster {
public:
    static void Describe(Schema<Boss>& schema);

    /// A boss is never invincible, and is not knocked back. Before its fight has opened it takes no hits.
    void TakeDamage(Vec2 from, Vec2 force, int damage) final;
    /// Its body stays in the arena.
    void Deactive() override {}

protected:
    /// A hero this near to a landing boss is thrown aside.
    static constexpr float LANDING_REACH = 2;
    /// The value of a timer that waits to be set.
    static constexpr float NEVER = std::numeric_limits<float>::infinity();

    void OnLoad() override;
    /// Takes the selected hero as its opponent, and opens the bar.
    void Init() override;

    /// The landing probe. It calls `OnTakeOff` and `OnLanding`.
    bool IsGrounded() override;
    virtual void OnTakeOff() { isAirborne = true; }
    virtual void OnLanding(Vec2 /*groundPoint*/) {}
    /// Null in the air.
    Collider* FindGround() const;
    void ShowLanding(EffectType effect, Vec2 groundPoint) const;
    /// Throws a hero within `reach` away from it, and returns that hero or null.
    PlayerController* ThrowHero(Vec2 push, float reach = LANDING_REACH) const;

    /// Every hit, with `hp` already lowered.
    virtual void Flinch() { StopWalking(); }
    /// A hit that it survives.
    virtual void OnHurt(Vec2 from);
    /// Follows the killing hit and its `Die`.
    virtual void OnDefeated() { EndFight(); }
    /// Raises `deadCallback`, with the fanfare, the fireworks and the level's own music.
    void EndFight() const;
    void ShowHurt(int track, std::string_view clip) const;

    void FaceHero();
    /// The middle of the hero.
    Vec2 AimPoint() const;
    void WalkTowardHero();
    void StopWalking() { isMoving = canMove = false; }
    /// One physics step at `velocity.x`, if it is free to walk. True for the step in which it sets off.
    bool Walk();

    /// Counts a timer down by this frame. True once when it is over; it then stands at `NEVER`.
    static bool RunsOut(float& timer);
    static void Shake(float power, float seconds);

    Ref<PlayerController> pc;
    Bindings deadCallback;
    AudioClip angrySFX;
    int hitCount = 0;
    bool isAirborne = false;

private:
    void Defeat(Vec2 from);

    /// Shown beside its bar.
    Sprite portrait;
    /// `Init` has run. A hit in the frame before would stop the routine that runs it, and with it the whole fight.
    bool hasOpened = false;
};
