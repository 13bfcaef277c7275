#include "gameplay/enemies/walkers/Monster6_Frog.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/effects/EffectManager.h"

namespace {

constexpr Vec2 JUMP_IMPULSE{17, 100};
/// From the end of its standing to the jump.
constexpr float JUMP_PAUSE = 1;
constexpr float GROUND_RADIUS = 0.15f;
constexpr float ARRIVAL_MARGIN = 0.07f;

}  // namespace

void Monster6_Frog::Describe(Schema<Monster6_Frog>& schema) {
    schema.Extends<Monster>()
        .Field("jumpForce", &Monster6_Frog::jumpForce)
        .Field("landSmokeID", &Monster6_Frog::landSmokeID)
        .Field("newDir", &Monster6_Frog::newDir);
}

void Monster6_Frog::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    anim->RequireClips({"jump1", "jump2", "jump3"});
}

void Monster6_Frog::OnStep() {
    if (isDead || !isMoving) return;
    if (jumpTimer > 0) {
        jumpTimer -= Time::STEP;
    } else if (isGrounded) {
        Jump();
    }
}

void Monster6_Frog::Jump() {
    SetFacing(newDir);
    rb2d->AddImpulse(Vec2{Facing(), 1} * JUMP_IMPULSE * jumpForce);
    anim->PlayThenLoop(BODY, "jump1", "jump2");
    StartAudio();
    // Held only for the pause, not until it comes down: a jump that is smothered, under a low roof or a crate, never
    // lands, and would leave the frog standing for good.
    jumpTimer = JUMP_PAUSE;
}

void Monster6_Frog::OnFrame() {
    if (!active || isDead) return;
    canMove ? Roam() : ProbeInPlace();
    Jitter(WIDE_JITTER);
}

void Monster6_Frog::Roam() {
    if (idleTimer > 0) {
        idleTimer -= Time::Delta();
    } else if (!isMoving) {
        TurnAround();
        isMoving = true;
    } else {
        ProbeInPlace();
        if (wpHolder && std::abs(waypoints[wpIndex].x - GetPos().x) < ARRIVAL_MARGIN) HeadForNextWaypoint();
    }
}

/// Still facing what blocked it, it would be blocked again before it could jump.
void Monster6_Frog::TurnAround() {
    SetFacing(newDir);
}

void Monster6_Frog::HeadForNextWaypoint() {
    NextWaypoint();
    newDir = SideOf(waypoints[wpIndex]);
}

bool Monster6_Frog::IsPushing() {
    const bool wasRested = IsRested();
    if (!ProbePush()) return false;
    const bool hasAttacked = wasRested && !IsRested();
    if (hasAttacked) return true;
    if (wpHolder) {
        HeadForNextWaypoint();
    } else {
        jumpTimer = JUMP_PAUSE;
        newDir = -newDir;
    }
    return true;
}

bool Monster6_Frog::IsGrounded() {
    const Collider* ground = Physics::OverlapCircle(GetPos(), GROUND_RADIUS, groundLayer);
    if (ground && !isGrounded) Land(*ground);
    return isGrounded = ground != nullptr;
}

void Monster6_Frog::Land(const Collider& ground) {
    anim->PlayThenLoop(BODY, "jump3", idleAnim);
    EffectManager::Instance->Get(landSmokeID).Active(ground.ClosestPoint(GetPos()));
    PlayOwn(landSFX);
    jumpTimer = JUMP_PAUSE;
    Halt();
}
