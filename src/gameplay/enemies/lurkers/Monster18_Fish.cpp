/*
 * Repeats one leap. OnFrame counts down the wait and schedules Fly, which makes the body solid and
 * dynamic and throws it upward. IsGrounded, run on each step, compares the water probe with its
 * last result: leaving the water marks the fish airborne, and coming back calls Dive, which halts
 * it and restarts the timer.
 */
#include "gameplay/enemies/lurkers/Monster18_Fish.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float WIND_UP_TIME = 0.2f;
constexpr float UNTIL_IT_DIVES = 9999;
constexpr float SURFACE_RANGE = 0.1f;
constexpr float FALL_GRAVITY = 2;
constexpr float BITE_FADE = 0.2f;

}  // namespace

void Monster18_Fish::Describe(Schema<Monster18_Fish>& schema) {
    schema.Extends<Monster>()
        .Required("bc2d", &Monster18_Fish::bc2d)
        .Field("waterSplashSFX", &Monster18_Fish::waterSplashSFX)
        .Field("force", &Monster18_Fish::force)
        .Field("delay", &Monster18_Fish::delay);
}

void Monster18_Fish::OnLoad() {
    Monster::OnLoad();
    RequireGroundProbe();
    RequireNoKey();
    anim->RequireClips({"up", "idle_up", "idle_down", "idle_downland", "bite"});
}

void Monster18_Fish::OnFrame() {
    if (isDead) return;
    timer -= Time::Delta();
    if (timer <= 0) {
        // Keeps the countdown from firing again during the leap; Dive replaces it with the real
        // delay.
        timer = UNTIL_IT_DIVES;
        anim->PlayThenLoop(BODY, "up", "idle_up");
        CallLater(&Monster18_Fish::Fly, WIND_UP_TIME);
    }
    // True once per leap, at the first downward velocity. Gravity then goes from 1 to 2, so it
    // falls faster than it rose.
    if (isAirborn && !isFalling && rb2d->velocity.y < 0) {
        isFalling = true;
        rb2d->gravityScale = FALL_GRAVITY;
        anim->Loop(BODY, "idle_down");
    }
}

void Monster18_Fish::Fly() {
    // The call comes 0.2 s after it was scheduled, and the fish may have died in between.
    if (isDead) return;
    bc2d->SetEnabled(true);
    // Dive leaves the body kinematic, and an impulse moves only a dynamic one.
    rb2d->type = BodyType::Dynamic;
    rb2d->gravityScale = 1;
    rb2d->AddImpulse(UP * force);
    Splash();
}

bool Monster18_Fish::IsGrounded() {
    const Vec2 origin = groundCheckTransform->Position();
    const bool isInWater =
        static_cast<bool>(Physics::Raycast(origin, groundCheckDirection, SURFACE_RANGE, groundLayer));
    // isGrounded still holds the previous result here, which is how a change shows; it must be
    // assigned last.
    if (isInWater && !isGrounded) Dive();
    if (!isInWater && isGrounded) {
        isFalling = false;
        isAirborn = true;
    }
    return isGrounded = isInWater;
}

void Monster18_Fish::Dive() {
    Splash();
    rb2d->type = BodyType::Kinematic;
    rb2d->Halt();
    bc2d->SetEnabled(false);
    anim->Play(BODY, "idle_downland");
    isAirborn = false;
    timer = delay;
}

void Monster18_Fish::Splash() {
    EffectManager::Instance->Get(EffectType::Splash).Active(GetPos());
    PlayOwn(waterSplashSFX);
}

void Monster18_Fish::OnTriggerEnter(Collider& other) {
    PlayerController* hero = ClaimVictim(other);
    if (!hero) return;
    anim->PlayOverlay(OVERLAY, "bite", BITE_FADE);
    Play(attackSFX);
    hero->Strike(*node);
}
