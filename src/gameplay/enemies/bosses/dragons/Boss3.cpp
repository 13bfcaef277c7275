/*
 * Drives the dragon by two timers on the ground and a set of flags in the air. A take-off timer
 * that runs out only sets `canFly` and the goal; `OnStep` then hands its steps to `Fly`, which
 * crouches, boosts once, and climbs or crosses. Clearing `canFly` lets it fall, but `isFlying`
 * stays set until `OnLanding`, which needs it to tell how it came down. `EndFlight` then starts
 * the stun or the wait for a volley, and each of these sets `jumpTimer` again when it finishes.
 */
#include "gameplay/enemies/bosses/dragons/Boss3.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/audio/Vibrate.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/enemies/bosses/dragons/FireGround.h"
#include "gameplay/enemies/bosses/dragons/LavaGround.h"
#include "gameplay/enemies/projectiles/Fireball.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float GOAL_X = 5;
/// How far past its goal it flies before it drops.
constexpr float OVERSHOOT = 1;
constexpr float CRUISING_HEIGHT = 4;
constexpr float HOVERING_HEIGHT = 12;
constexpr float FLIGHT_ZOOM = 1;
constexpr Vec2 LANDING_PUSH{15, 4};
constexpr float STUN_TIME = 2.5f;

void ZoomBy(float change) {
    CameraShake::Instance->Zoom(CameraShake::Instance->GetCurrentSize() + change);
}

}  // namespace

void Boss3::Describe(Schema<Boss3>& schema) {
    schema.Extends<DragonBoss>()
        .Required("fireBalls", &Boss3::fireBalls)
        .Field("flapBoostSFX", &Boss3::flapBoostSFX)
        .Field("roarSFX", &Boss3::roarSFX);
}

void Boss3::OnLoad() {
    DragonBoss::OnLoad();
    anim->RequireClips({"up2", "up_side", "fly_sideway", "falldown_stun", "stunn", "stun_idle"});
}

void Boss3::Init() {
    DragonBoss::Init();
    WalkTowardHero();
    Listen(anim->onEvent, &Boss3::AnimationState_Event);
}

void Boss3::AnimationState_Event(std::string_view event) {
    if (event == "flap" && !isDead) Play(flapBoostSFX);
}

void Boss3::OnFrame() {
    if (isDead || !IsGrounded()) return;
    if (RunsOut(shootTimer)) ShootFireball();
    // Only strictly below half does it go up: of 100 HP, 50 still flies across, and 49 flies up.
    if (RunsOut(jumpTimer)) hp < maxHP / 2 ? FlyUp() : FlyAway();
}

void Boss3::OnStep() {
    if (isDead) return;
    if (canFly) return Fly();
    if (Walk()) Play(roarSFX);
}

// On the ground

Routine Boss3::DoShootFireball() {
    if (!BeginVolley()) co_return;
    for (Fireball* fireball : fireBalls) {
        co_await DrawBreath();
        Spit(*fireball);
        if (fireball != fireBalls.back()) co_await Seconds(0.5f);
    }
    co_await Choke(3);
    isMoving = false;
    canMove = true;
    velocity.x = lookDirection.x;
    jumpTimer = 1;
}

// Only the crash from on high strikes the hero it lands beside; after a flight from side to side he is only thrown.
void Boss3::OnLanding(Vec2 groundPoint) {
    Log::Error("LAND!!!!!!!!!!");
    // Taken before the flags are cleared below, since it reads two of them. `EndFlight` needs
    // `isFlyUpward` as well, to choose between the stun and the volley.
    const bool crashes = IsFlyingUpward();
    if (isFlying) EndFlight();
    isFlying = isFlyUpward = canFly = false;
    ShowLanding(EffectType::BossFire, groundPoint);
    // The throw stands first so that it happens after either kind of flight; the other way round,
    // a flight from side to side would skip it.
    if (ThrowHero(LANDING_PUSH) && crashes) pc->Die("die", node);
}

void Boss3::EndFlight() {
    velocity.x = -Sign(GetPos().x);
    SetFacing();
    ZoomBy(-FLIGHT_ZOOM);
    jumpTimer = NEVER;
    if (isFlyUpward) {
        Vibrate(100);
        Play(dieSFX);
        Restart(action, DoStun());
    } else {
        anim->PlayThenLoop(BODY, "falldown", idleAnim);
        shootTimer = 0.6f;
    }
}

Routine Boss3::DoStun() {
    anim->PlayThenLoop(BODY, "falldown_stun", "stunn");
    co_await Seconds(STUN_TIME);
    anim->Play(BODY, "stun_idle");
    // The next take-off waits until this clip has had time to play through.
    jumpTimer = anim->Duration("stun_idle");
}

// In the air

void Boss3::FlyUp() {
    isFlyUpward = true;
    FlyAway();
}

void Boss3::FlyAway() {
    if (canFly || !IsGrounded()) return;
    StopWalking();
    canFly = true;
    // The goal lies across the middle: from x 3 it is -5, and from -3 or 0 it is 5. Nothing moves
    // yet; the next `OnStep` begins the flight.
    flyPos = {GetPos().x > 0 ? -GOAL_X : GOAL_X, GetPos().y};
}

void Boss3::OnTakeOff() {
    Log::Error("FLY");
    DragonBoss::OnTakeOff();
}

void Boss3::Fly() {
    if (!isFlying) BeginFlight();
    if (delayFlyUp > 0) {
        delayFlyUp -= Time::STEP;
    } else {
        // The exchange leaves the flag set, so the boost, and the ground fire with it, comes once
        // a flight, until `BeginFlight` clears the flag.
        if (!std::exchange(flyEffect, true)) Boost();
        isFlyUpward ? StepUpward() : StepSideways();
    }
    rb2d->velocity = velocity;
}

void Boss3::BeginFlight() {
    isFlying = true;
    flyEffect = isTop = false;
    a = 0;
    ZoomBy(FLIGHT_ZOOM);
    if (isFlyUpward) {
        Vibrate(80);
        Shake(0.1f, 0.15f);
        anim->PlayThenLoop(BODY, "up2", "air");
        flyForce = 220;
        delayFlyUp = 0.6f;
    } else {
        SetFacing(flyPos.x);
        anim->PlayThenLoop(BODY, "up_side", "fly_sideway");
        flyForce = 70;
        delayFlyUp = 0.3f;
    }
}

void Boss3::Boost() {
    Play(flapBoostSFX);
    if (!isFlyUpward) return Shake(0.1f, 0.2f);
    GroundFire();
    Shake(0.3f, 0.3f);
    if (const Collider* ground = FindGround())
        EffectManager::Instance->Get(EffectType::BossFire).Active(ground->ClosestPoint(GetPos()));
}

float Boss3::HoverSpeed() const {
    return Time::STEP * rb2d->mass * rb2d->gravityScale;
}

void Boss3::StepUpward() {
    if (GetPos().y < flyPos.y + HOVERING_HEIGHT) {
        velocity = {0, Time::STEP * flyForce};
        // From 220 the force gains 2000 a second, so it would reach its cap of 1400 after about
        // 0.6 seconds.
        flyForce = std::min(flyForce + Time::STEP * 2000, 1400.0f);
        return;
    }
    velocity.y = HoverSpeed();
    // The change of sides happens on the first step at the top only. Without this check it would
    // jump from x 4 to -4 and back on every step of the hover.
    if (std::exchange(isTop, true)) return;
    node->SetPosition({-GetPos().x, GetPos().y});
    SetFacing(-GetPos().x);
}

void Boss3::StepSideways() {
    // A contact attack turns it to the hero, but it must reach its goal.
    const float heading = Sign(flyPos.x);
    if (!isAttacking && lookDirection.x != heading) {
        SetFacing(heading);
        anim->Loop(BODY, "fly_sideway");
    }

    if (GetPos().y < flyPos.y + CRUISING_HEIGHT) {
        velocity = {Clamp(velocity.x + Time::STEP * 10 * heading, -1.8f, 1.8f), std::sin(a) + Time::STEP * flyForce};
        flyForce = std::min(flyForce + Time::STEP * 60, 120.0f);
        a += PI / 30;
    } else {
        velocity = {Clamp(velocity.x + Time::STEP * 20 * heading, -2.5f, 2.5f), 1.4f * std::sin(a) + HoverSpeed()};
        a += PI / 25;
    }

    // Multiplying by the heading lets one test serve both sides: flying left, x -5.5 gives 5.5 and
    // it flies on, while -6.1 gives 6.1, past 5 + 1, and it drops.
    if (GetPos().x * heading <= GOAL_X + OVERSHOOT) return;
    anim->Loop(BODY, "air");
    canFly = false;
    velocity = {Clamp(velocity.x, -1, 1), 0};
}

Routine Boss3::DoGroundFire() {
    lavaGround->Show();
    co_await Seconds(LAVA_LEAD);
    for (FireGround* column : fireGrounds) {
        if (isDead) break;
        column->Launch();
        co_await Seconds(0.2f);
    }
    co_await Seconds(4);
    lavaGround->Hide();
    // `StepUpward` would hover without end, and this lets it fall. With three columns that is
    // about 2 + 3 * 0.2 + 4 = 6.6 seconds after the boost.
    canFly = false;
}
