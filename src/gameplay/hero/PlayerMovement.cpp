#include "engine/animation/Rig.h"
#include "engine/graphics/lines/TrailRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/joints/HingeJoint.h"
#include "framework/audio/SoundPrefab.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float SPRINT_FACTOR = 1.3f;
/// A second press of a direction within this time sprints.
constexpr float DOUBLE_TAP_TIME = 0.18f;
constexpr float JUMP_REST = 0.5f;
/// How long after running off an edge a jump is still taken.
constexpr float EDGE_GRACE = 0.1f;
constexpr float GRAB_REST = 0.5f;
/// What an outside push loses in a step.
constexpr float PUSH_DECAY = 0.9f;
constexpr float GROUND_PROBE_RADIUS = 0.15f;
/// More than the feet ever stand on at once.
constexpr size_t MOST_FOOTINGS = 8;
/// The upward part of the normal of a slope of 45 degrees.
constexpr float STEEPEST_FOOTING = 0.7f;
/// How many times its weight a hero in the air must be lifted by running into a surface that leans back, to press on.
constexpr float SURE_LIFT = 1.5f;
constexpr float PUSH_PROBE_RADIUS = 0.05f;
constexpr float WIND_TRAIL_LINGER = 0.2f;

}  // namespace

Vec2 PlayerController::Velocity() const {
    return rb2d->velocity;
}

void PlayerController::StepBody() {
    velocity.y = rb2d->velocity.y;
    // A carrier lifts its rider by contact. Its rise, added here as well, would pile up from step to step.
    const Vec2 carried{otherVelocity.x, 0};
    const Vec2 own{std::exchange(hasWallAhead, false) ? 0 : velocity.x, velocity.y};
    rb2d->velocity = isInAirSlashing ? otherForce : own + carried + otherForce;
    otherForce = MoveTowards(otherForce, {}, PUSH_DECAY);

    IsGrounded();
    IsPushing();
    if (isAirborne && !isFalling && !IsHanging() && rb2d->velocity.y < 0) {
        isFalling = true;
        anim->Loop(BODY, Clip(IsStunned() ? "spidersilk_idle" : std::string_view(dropAnim)));
    }
}

// Running

void PlayerController::Move(float direction) {
    if (isDead || !isActive || !isVisible || IsStunned()) return;
    velocity.x = direction * moveSpeed * (isSprinting ? SPRINT_FACTOR : 1);
    if (isMoving) return;

    EndAirSlash();
    isMoving = true;
    if (!isAirborne) {
        CountPress();
        Run();
    }
    SetFacing();
}

void PlayerController::CountPress() {
    if (++moveCount > 1) {
        isSprinting = true;
        return;
    }
    CancelCall(&PlayerController::ResetMove);
    CallLater(&PlayerController::ResetMove, DOUBLE_TAP_TIME);
}

void PlayerController::EndSprint() {
    isSprinting = false;
    moveCount = 0;
}

void PlayerController::OnStop() {
    // A direction that is let go after the win must not cut the cheering short.
    if (isDead || (!isActive && !isMoving)) return;
    if (isSprinting) EndSprint();
    if (IsGrounded() && !IsStunned()) Idle();
    velocity.x = 0;
    isMoving = false;
    rb2d->velocity.x = 0;
}

void PlayerController::Stop() {
    if (!isDead) isMoving = false;
}

void PlayerController::Run() {
    if (isPushing) {
        Play(pushSFX);
        anim->Loop(BODY, Clip(isAgainstWall ? "push_wall" : "push"));
    } else {
        Play(runSFX);
        anim->Loop(BODY, Clip(isSprinting ? "run2" : std::string_view(runAnim)));
    }
}

void PlayerController::Idle() {
    anim->Loop(BODY, Clip(isJoy ? "wavehand" : "idle1"));
}

void PlayerController::SetFacing() {
    facing.x = Sign(velocity.x);
    node->SetLocalScale(facing);
}

bool PlayerController::IsPushing() {
    if (!isGrounded) return false;
    const Collider* obstacle = Physics::OverlapCircle(pushPosTransform->Position(), PUSH_PROBE_RADIUS, boxLayer);
    const bool wasPushing = std::exchange(isPushing, obstacle != nullptr);
    if (isPushing != wasPushing && isMoving) {
        isAgainstWall = obstacle && obstacle->HasTag("Ground");
        Run();
    }
    return isPushing;
}

// The ground

bool PlayerController::IsGrounded() {
    const Collider* ground = FindGround();
    if (!ground) {
        if (isGrounded) TakeOff();
        isGrounded = false;
    } else if (!isGrounded) {
        isGrounded = Land(*ground);
    }
    return isGrounded;
}

/// A plank that lets the hero through from below is ground only once it holds him, so he never lands inside it.
const Collider* PlayerController::FindGround() const {
    std::array<Collider*, MOST_FOOTINGS> found{};
    for (const Collider* ground : Physics::OverlapCircle(GetPos(), GROUND_PROBE_RADIUS, groundLayer, found)) {
        if (!ground->IsOneWay() || Physics::Holds(*ground, *rb2d)) return ground;
    }
    return nullptr;
}

void PlayerController::TakeOff() {
    lastGroundedTime = Time::Now();
    if (!IsStunned() && !IsHanging()) anim->Loop(BODY, Clip(jumpAnim));
    isAirborne = true;
    isFalling = false;
}

bool PlayerController::Land(const Collider& ground) {
    isAirborne = false;
    if (!IsStunned()) anim->Play(BODY, Clip("falldown2"));

    if (ground.HasTag("Water")) {
        Splash();
        return false;
    }
    if (ground.HasTag("Grass")) {
        Play(landOnGrassSFX);
    } else {
        EffectManager::Instance->Get(EffectType::GroundDust).Active(ground.ClosestPoint(GetPos()));
        Play(landSFX);
    }

    if (isMoving) {
        Run();
    } else {
        // Speed that the jump took from a carrier or a push ends on a box or a platform too.
        velocity.x = 0;
        if (!IsStunned()) anim->QueueLoop(BODY, Clip("idle1"));
    }
    return true;
}

void PlayerController::Splash() {
    EffectManager::Instance->Get(EffectType::Splash).Active(GetPos());
    Play(RandomClip(landOnWaterSFXs));
}

/// The body has no friction, or it would cling to walls. This keeps a standing hero from creeping down a slope.
void PlayerController::HoldFooting(const Collision& collision) {
    if (isMoving || !isGrounded || collision.normal.y < STEEPEST_FOOTING) return;
    const Vec2 along = collision.normal.Perpendicular();
    const Vec2 weight = Physics::GRAVITY * rb2d->gravityScale * rb2d->mass;
    rb2d->AddForce(along * -Dot(weight, along));
}

/// Running into a surface that leans back a little lifts the hero, as a ramp would, and carries him over the lip of a
/// step. Against a corner almost level with his knees that lift only just matches his weight, and would hold him in the
/// air for ever. So in the air he presses only where the lift wins clearly, and else slides down, as down a wall.
void PlayerController::FeelWall(const Collision& collision) {
    const Vec2 normal = collision.normal;
    if (isGrounded || normal.x * velocity.x >= 0 || std::abs(normal.y) >= STEEPEST_FOOTING) return;
    const float lift = std::abs(velocity.x) * normal.y / std::abs(normal.x);
    const float weight = -Physics::GRAVITY.y * rb2d->gravityScale * Time::STEP;
    if (lift < SURE_LIFT * weight) hasWallAhead = true;
}

// Jumping and hanging

bool PlayerController::IsJumpRested() const {
    return Time::Now() - lastJumpTime > JUMP_REST;
}

bool PlayerController::IsWithinGrace() const {
    return Time::Now() - lastGroundedTime < EDGE_GRACE;
}

bool PlayerController::CanJump() const {
    if (!isActive || isDead || IsStunned()) return false;
    return IsHanging() || (IsJumpRested() && (isGrounded || IsWithinGrace()));
}

void PlayerController::OnJump() {
    if (isActive && !isDead && IsJumpRested()) IsGrounded();
    if (!CanJump()) return;

    Play(jumpSFX);
    velocity = {Clamp(rb2d->velocity.x, -moveSpeed, moveSpeed), jumpForce * Time::STEP};
    rb2d->velocity = velocity;
    EndSprint();
    lastGroundedTime = 0;
    lastJumpTime = Time::Now();
    Detach();
}

bool PlayerController::IsHanging() const {
    return hook->IsEnabled();
}

bool PlayerController::IsHangingFrom(const Body& body) const {
    return IsHanging() && hook->ConnectedBody() == &body;
}

void PlayerController::Grab(Body& target) {
    if (Time::Now() - lastGrabTime <= GRAB_REST) return;
    Play(winSFX);
    lastGrabTime = Time::Now();
    rb2d->velocity = velocity = {};
    hook->SetEnabled(true);
    hook->Connect(&target);
    anim->Loop(BODY, Clip("zipline"));
}

void PlayerController::Detach() {
    if (!IsHanging()) return;
    Play(jumpSFX);
    LetGo();
    isFalling = false;
    if (isAirborne) return anim->Loop(BODY, Clip(jumpAnim));
    Idle();
}

void PlayerController::LetGo() {
    lastGrabTime = Time::Now();
    hook->SetEnabled(false);
    hook->Connect(nullptr);
}

// Wind

void PlayerController::EnterWind() {
    Component::Stop(windOff);
    if (!windTrail->emitting) Play(windSFX);
    windTrail->emitting = true;
}

Routine PlayerController::DoWindOff() {
    while (!isGrounded) co_await NextFrame();
    co_await Seconds(WIND_TRAIL_LINGER);
    windTrail->emitting = false;
}
