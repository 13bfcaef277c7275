/*
 * Steers a monster between patrol, chase and attack, with `target` as the switch: null means
 * patrol and search, set means follow. Looking runs on a timer, while the probe for something
 * within reach runs on the frames between as well. An attack, begun by the probe or by a contact,
 * clears the target and puts a longer pause on the same timer, so no new search starts until it
 * has run out.
 */
#include "gameplay/enemies/attackers/Chase.h"

#include "engine/animation/Rig.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float CHASE_SPEED = 1.4f;
// A target is lost this far beyond the range of sight, or this far above or below.
constexpr float EXTRA_RANGE = 2;
constexpr float HEIGHT_RANGE = 0.5f;
constexpr float PAUSE_AFTER_ATTACK = 0.7f;

PlayerController* HeroAlong(Vec2 eye, Vec2 direction, float range, LayerMask mask) {
    const RayHit hit = Physics::Raycast(eye, direction, range, mask);
    return hit ? PlayerController::Of(*hit.collider) : nullptr;
}

}  // namespace

void Chase::RunFrame(float lookRange, LayerMask killLayer) {
    if (!owner.CanAct()) return;
    if (!owner.canMove) {
        owner.ProbeInPlace();
        return owner.Jitter();
    }
    if (targetCheckTimer > 0) {
        targetCheckTimer -= Time::Delta();
    } else {
        // Set before the call, because Search may overwrite it with 0 to have Follow run on the
        // next frame.
        targetCheckTimer = CHECK_INTERVAL;
        target ? Follow(lookRange) : Search(lookRange, killLayer);
    }
    if (target) {
        // Called for its effect, not its answer: an owner that routes this to ProbePush may attack
        // here and lose its target.
        owner.IsPushing();
    } else {
        owner.Patrol(style.patrolMargin, style.mindsGaps);
    }
    owner.Jitter();
}

void Chase::Search(float lookRange, LayerMask killLayer) {
    const Vec2 eye = owner.killPosTransform->Position();
    PlayerController* hero = HeroAlong(eye, LEFT, lookRange, killLayer);
    if (!hero) hero = HeroAlong(eye, RIGHT, lookRange, killLayer);
    if (!hero) return;
    if (hero->isDead) return GiveUp();

    target = hero;
    // The timer still holds 0.2 s, so a dash lasts until the next check, when Follow drops the
    // speed to 1.4.
    if (style.dashSpeed > 0) return RunAtTarget(style.dashSpeed);
    owner.anim->ClearTracks();
    RunAtTarget(CHASE_SPEED);
    targetCheckTimer = 0;
}

void Chase::Follow(float lookRange) {
    const Vec2 way = target->GetPos() - owner.GetPos();
    // With a look range of 6 the hero is kept up to 8 away, so one at the edge of sight is not
    // lost and found by turns.
    if (target->isDead || way.Length() > lookRange + EXTRA_RANGE || std::abs(way.y) > HEIGHT_RANGE) return GiveUp();
    if (owner.isAttacking) {
        owner.velocity.x = 0;
    } else {
        RunAtTarget(CHASE_SPEED);
    }
}

void Chase::RunAtTarget(float speed) {
    owner.velocity.x = speed * owner.SideOf(target->GetPos());
    owner.SetFacing();
    owner.anim->Loop(Monster::BODY, style.clip.empty() ? owner.walkAnim : style.clip);
}

void Chase::GiveUp() {
    Forget();
    owner.isAttacking = false;
    owner.SetIdle();
}

// True for anything ahead, but only a living hero is attacked, and not while an attack is running.
// Otherwise the monster goes idle.
bool Chase::ProbePush() {
    const Collider* ahead = owner.FindAhead();
    owner.isPushing = ahead != nullptr;
    if (!ahead) return false;

    PlayerController* hero = PlayerController::Of(*ahead);
    if (hero && !hero->isDead && !owner.isAttacking) {
        owner.last = Time::Now();
        Attack(*hero, PAUSE_AFTER_ATTACK);
    } else {
        owner.SetIdle();
    }
    return true;
}

void Chase::OnContact(const Collision& collision) {
    if (PlayerController* hero = owner.ClaimVictim(collision.other)) Attack(*hero, style.pauseAfterContact);
}

void Chase::Attack(PlayerController& hero, float pause) {
    owner.anim->Loop(Monster::BODY, owner.idleAnim);
    owner.anim->PlayOverlay(Monster::OVERLAY, owner.attackAnim, Monster::ATTACK_MIX);
    owner.BeginAttack(hero);
    Forget();
    targetCheckTimer = pause;
}
