/*
 * Moves a living monster between its waypoints and lets a dead one slide to rest. OnFrame decides
 * and OnStep applies: Patrol sets `velocity`, `idleTimer` and `isMoving`, and the physics step
 * turns the velocity into motion. Patrol cycles through standing, setting off and walking until it
 * arrives or a probe stops it. The probes leave `isPushing` and `isGrounded` behind, and SetOff
 * reads them to choose the next direction.
 */
#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float WALK_SPEED = 1;
constexpr float IDLE_TIME = 1;
constexpr float ARRIVAL_MARGIN = 0.1f;
constexpr float GLIDE_ARRIVAL_MARGIN = 0.05f;
constexpr float PUSH_RADIUS = 0.1f;
constexpr float GROUND_RANGE = 0.5f;
constexpr float JITTER_TIME = 0.2f;
/// The speed that a body lying on the ground loses in a second.
constexpr float SKID_BRAKING = 4;

}  // namespace

void Monster::OnStep() {
    if (isDead) return Skid();
    // The body's speed is left alone here so that the knock-back can play out.
    if (isTakingDamage) return;
    if (!overrideMove) {
        // Taking the upward speed from the body lets gravity and falls go on; the patrol steers
        // just sideways.
        velocity.y = rb2d->velocity.y;
        rb2d->velocity = velocity;
    } else {
        rb2d->MovePosition(wpHolder ? MoveTowards(GetPos(), waypoints[wpIndex], WALK_SPEED * Time::STEP) : GetPos());
    }
}

/// Stands in for the friction that whatever walks must do without.
void Monster::Skid() {
    if (std::abs(rb2d->velocity.y) > 0.01f) return;
    // A body sliding at speed 2 comes to rest after half a second. One still rising or falling is
    // not braked.
    rb2d->velocity.x = MoveTowards(rb2d->velocity.x, 0, SKID_BRAKING * Time::STEP);
}

void Monster::OnFrame() {
    if (!CanAct()) return;
    canMove ? Patrol(ARRIVAL_MARGIN) : ProbeInPlace();
    Jitter();
}

void Monster::ProbeInPlace() {
    IsPushing();
    IsGrounded();
}

void Monster::Patrol(float margin, bool mindsGaps) {
    if (idleTimer > 0) {
        idleTimer -= Time::Delta();
    } else if (!isMoving) {
        SetOff(mindsGaps);
    } else {
        ProbeInPlace();
        // Without a path this is false each time, so the monster walks on until a probe stops it.
        if (!HasArrived(margin)) return;
        NextWaypoint();
        SetIdle();
    }
}

bool Monster::HasArrived(float margin) const {
    if (!wpHolder) return false;
    const Vec2 way = waypoints[wpIndex] - GetPos();
    // A walker compares x alone, as a waypoint may lie at another height. With a point 0.06 to the
    // side and 2 above, a walker with margin 0.1 has arrived, but a glider has not.
    return overrideMove ? way.Length() < GLIDE_ARRIVAL_MARGIN : std::abs(way.x) < margin;
}

void Monster::SetOff(bool mindsGaps) {
    isMoving = true;
    if (!wpHolder) return TurnAround();
    // The last walk ended at an obstacle or a gap, so the waypoint beyond it is given up and the
    // monster walks back.
    if (isPushing || (mindsGaps && !isGrounded)) {
        NextWaypoint();
        return TurnAround();
    }
    velocity.x = WALK_SPEED * Sign(waypoints[wpIndex].x - GetPos().x);
    SetFacing();
    anim->Loop(BODY, walkAnim);
}

void Monster::NextWaypoint() {
    // With three points the index runs 0, 1, 2, 0. There must be at least one point.
    wpIndex = (wpIndex + 1) % static_cast<int>(waypoints.size());
}

void Monster::SetIdle() {
    anim->Loop(BODY, idleAnim);
    Halt();
}

void Monster::Halt() {
    idleTimer = IDLE_TIME;
    velocity.x = 0;
    isMoving = false;
}

void Monster::TurnAround() {
    anim->Loop(BODY, walkAnim);
    Reverse();
}

void Monster::Reverse() {
    // The direction comes from the scale, because Halt has already set the velocity to 0.
    velocity.x = -Facing() * WALK_SPEED;
    SetFacing();
}

void Monster::SetFacing() {
    lookDirection.x = Sign(velocity.x);
    // The qualified name calls the base version directly, past any override in a kind.
    if (node->LocalScale().x != lookDirection.x) Monster::SetFacing(velocity.x);
}

void Monster::SetFacing(float dir) {
    lookDirection.x = Sign(dir);
    node->SetLocalScale({lookDirection.x, 1});
    KeepBarUnmirrored();
}

Collider* Monster::FindAhead() const {
    return Physics::OverlapCircle(pushPosTransform->Position(), PUSH_RADIUS, pushLayer);
}

bool Monster::ProbePush(bool mayAttack) {
    const Collider* ahead = FindAhead();
    // Kept for SetOff, which turns the monster around after its rest.
    isPushing = ahead != nullptr;
    if (!ahead) return false;

    PlayerController* hero = mayAttack && IsRested() ? PlayerController::Of(*ahead) : nullptr;
    if (hero) {
        last = Time::Now();
        ShowProbeAttack();
        if (!hero->isDead) BeginAttack(*hero);
    } else if (isAttacking) {
        // A blow is under way, so the monster stops without an idle clip that would cut the attack
        // short.
        Halt();
    } else {
        SetIdle();
    }
    return true;
}

bool Monster::ProbeGround() {
    const Vec2 origin = groundCheckTransform->Position();
    isGrounded = static_cast<bool>(Physics::Raycast(origin, groundCheckDirection, GROUND_RANGE, groundLayer));
    // Going idle clears `isMoving`, so once the rest is over Patrol calls SetOff, which sees the
    // gap.
    if (!isGrounded) SetIdle();
    return isGrounded;
}

void Monster::ShakeDamaged() {
    shakeTimer = JITTER_TIME;
    isShaking = true;
}

void Monster::Jitter(float reach) {
    if (!isShaking) return;
    // The flag is tested before the timer drops, so one last pass puts the picture back exactly at
    // `defaultPos`. With frames of 0.15 seconds, two passes scatter it and the third restores it.
    isShaking = shakeTimer > 0;
    shakeTimer -= Time::Delta();
    anim->node->SetLocalPosition(isShaking ? defaultPos + CosmeticRandom().InUnitCircle() * reach : defaultPos);
}
