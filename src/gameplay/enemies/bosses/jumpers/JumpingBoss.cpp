/*
 * Two countdowns drive the fight while the boss stands on the ground: jumpTimer ends in JumpAway,
 * axeTimer in ThrowAxe. A landing arms the attack timer, DoMoveOn arms the jump timer after an
 * attack, and a hit overwrites it.
 */
#include "gameplay/enemies/bosses/jumpers/JumpingBoss.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"

namespace {

constexpr float JUMP_LIFT = 30;
constexpr float ATTACK_AFTER_LANDING = 0.1f;
constexpr float WALK_CHANCE = 0.9f;
constexpr int HITS_TO_ANGER = 4;

}  // namespace

void JumpingBoss::Describe(Schema<JumpingBoss>& schema) {
    schema.Extends<Boss>()
        .Field("jumpForceMultiply", &JumpingBoss::jumpForceMultiply)
        .Field("jumpSFX", &JumpingBoss::jumpSFX);
}

void JumpingBoss::OnLoad() {
    Boss::OnLoad();
    anim->RequireClips({"jump1", "jump2", "jump3"});
}

void JumpingBoss::Init() {
    Boss::Init();
    WalkTowardHero();
}

void JumpingBoss::OnFrame() {
    if (isDead || !IsGrounded()) return;
    if (RunsOut(jumpTimer)) JumpAway();
    if (RunsOut(axeTimer)) ThrowAxe();
}

void JumpingBoss::JumpAway() {
    StopWalking();
    velocity.x = 0;
    // The sign turns the push toward the middle: from x = 5 it lies between -14 and -10.
    const float push = Random().Range(10.0f, 14.0f) * -Sign(GetPos().x);
    SetFacing(push);
    // No attack can come due during the jump; OnLanding arms this timer again.
    axeTimer = NEVER;
    Play(jumpSFX);
    Start(DoJump({push, JUMP_LIFT}));
}

Routine JumpingBoss::DoJump(Vec2 jumpForce) {
    co_await NextFrame();
    rb2d->AddImpulse(jumpForce * jumpForceMultiply);
    anim->PlayThenLoop(BODY, "jump1", "jump2");
}

void JumpingBoss::OnLanding(Vec2 groundPoint) {
    anim->PlayThenLoop(BODY, "jump3", idleAnim);
    ShowLanding(EffectType::BossLanding, groundPoint);
    axeTimer = ATTACK_AFTER_LANDING;
    ThrowHero(shockWave);
}

void JumpingBoss::TakeAim(std::string_view clip) {
    canMove = false;
    velocity.x = 0;
    Play(angrySFX);
    anim->PlayThenLoop(BODY, clip, idleAnim);
    anim->SetMix(BODY, ATTACK_MIX);
    FaceHero();
}

Routine JumpingBoss::DoMoveOn() {
    if (Random().Chance(WALK_CHANCE)) {
        co_await Seconds(0.2f);
        if (isDead) co_return;
        WalkTowardHero();
        jumpTimer = Random().Range(5.0f, 7.0f);
    } else {
        co_await Seconds(RestTime());
        // RestTime has already passed here, so no further wait is added before the jump.
        jumpTimer = 0;
    }
}

float JumpingBoss::RestTime() const {
    return Random().Range(1.0f, 2.0f);
}

void JumpingBoss::OnHurt(Vec2 from) {
    Boss::OnHurt(from);
    ShowHitSpark(from);
    // This has to come before the count is tested, because enough hits replace it with 0 below.
    jumpTimer = Patience();
    if (hitCount < HITS_TO_ANGER) return;
    Play(angrySFX);
    hitCount = 0;
    jumpTimer = 0;
}
