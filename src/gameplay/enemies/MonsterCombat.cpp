/*
 * Turns touches into blows on the hero, and blows taken into damage, knock-back or death. A touch
 * passes through ClaimVictim, which spaces attacks by means of `last`, then ShowAttack and
 * BeginAttack, whose routine strikes after a wind-up. TakeDamage sets `isTakingDamage`, which
 * halts the movement code until ResetDamage clears it.
 */
#include "engine/animation/Rig.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float ATTACK_PAUSE = 1.1f;
/// From the start of an attack to its blow.
constexpr float WIND_UP_TIME = 0.4f;
constexpr float HURT_TIME = 0.4f;
constexpr Vec2 SPARK_OFFSET{0, 0.3f};

}  // namespace

bool Monster::IsRested() const {
    // After an attack at second 10, the next can start just after 11.1.
    return Time::Now() - last > ATTACK_PAUSE;
}

void Monster::OnCollisionStay(const Collision& collision) {
    if (!isDead && IsRested()) OnContact(collision);
}

void Monster::OnContact(const Collision& collision) {
    PlayerController* hero = ClaimVictim(collision.other);
    if (!hero) return;
    ShowAttack();
    BeginAttack(*hero);
}

PlayerController* Monster::ClaimVictim(const Collider& touched) {
    if (isDead || !canAttack || !IsRested()) return nullptr;
    PlayerController* hero = PlayerController::Of(touched);
    if (!hero) return nullptr;
    // The pause starts even if the hero turns out to be dead, so lasting contact with a body is
    // not tested again at every step.
    last = Time::Now();
    return hero->isDead ? nullptr : hero;
}

void Monster::ShowAttack() {
    anim->PlayThenLoop(BODY, attackAnim, idleAnim);
    anim->SetMix(BODY, ATTACK_MIX);
}

void Monster::ShowStandingAttack() {
    anim->PlayOverlay(OVERLAY, attackAnim);
    anim->QueueEmpty(BODY, ATTACK_MIX);
}

void Monster::BeginAttack(PlayerController& hero) {
    Start(DoAttack(&hero));
    // Halt rather than SetIdle, whose idle loop would replace the attack clip.
    Halt();
}

void Monster::WindUp(const PlayerController& hero) {
    isAttacking = true;
    SetFacing(SideOf(hero.GetPos()));
    Play(attackSFX);
}

Routine Monster::DoAttack(Ref<PlayerController> pc) {
    WindUp(*pc);
    co_await Seconds(WIND_UP_TIME);
    // Either side may be gone after the wait. A monster that died lands no blow, and its
    // `isAttacking` stays set until Revive.
    if (isDead) co_return;
    if (pc) pc->Strike(*node);
    isAttacking = false;
}

void Monster::TakeDamage(Vec2 from, Vec2 force, int damage) {
    if (isDead || IsInvincible()) return;
    hp -= damage;
    ShowHealth();
    isTakingDamage = true;
    // A new hit restarts the reeling. Hits at 0 and 0.3 seconds end it at 0.7, not at 0.4.
    CancelCall(&Monster::ResetDamage);
    CallLater(&Monster::ResetDamage, HURT_TIME);
    // Clearing the old speed keeps quick hits from adding up. Multiplying by the mass gives light
    // and heavy bodies the same change of speed, and a body without gravity gets no upward push,
    // since nothing would bring it down.
    rb2d->velocity = {};
    rb2d->AddImpulse(Vec2{force.x, rb2d->gravityScale == 0 ? 0 : force.y} * rb2d->mass);

    if (hp <= 0) {
        CameraShake::Instance->Shake(0.1f, 0.05f);
        Die("die");
        return Play(dieSFX);
    }
    CameraShake::Instance->Shake(0.015f, 0.025f);
    anim->PlayOverlay(OVERLAY, hurtAnim);
    Play(hurtSFX);
    ShakeDamaged();
    ShowHitSpark(from);
    OnHit();
}

void Monster::ShowHitSpark(Vec2 from) const {
    EffectAbstract& spark = EffectManager::Instance->Get(EffectType::HitSpark);
    spark.node->SetLocalScale({-SideOf(from), 1});
    spark.Active(GetPos() + SPARK_OFFSET);
}
