/*
 * Patrols until its aim finds a target, then throws one reusable spike on a timer. A throw has two
 * halves: BeginThrow starts the attack animation, and the spike leaves later, when the rig raises
 * the cue that OnRigEvent waits for. The aim keeps both the target and the pause between throws.
 */
#include "gameplay/enemies/attackers/Monster11_Spike.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "gameplay/enemies/projectiles/ProjectileObject.h"

namespace {

constexpr float ARRIVAL_MARGIN = 0.05f;

}  // namespace

void Monster11_Spike::Describe(Schema<Monster11_Spike>& schema) {
    schema.Extends<Monster>()
        .Required("spike", &Monster11_Spike::spike)
        .Required("shootPos", &Monster11_Spike::shootPos)
        .Field("force", &Monster11_Spike::force)
        .Field("throwTimer", &Monster11_Spike::throwTimer)
        .Required("killLayer", &Monster11_Spike::killLayer);
}

void Monster11_Spike::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireGroundProbe();
    // The spike is launched by this event, so an attack clip without it would play and throw
    // nothing.
    anim->RequireEvents(attackAnim, {Aim::SHOOT_EVENT});
}

void Monster11_Spike::Init() {
    SetFree(*spike->node);
    Listen(anim->onEvent, &Monster11_Spike::OnRigEvent);
}

void Monster11_Spike::OnFrame() {
    if (!CanAct()) return;
    if (aim.Look(killLayer)) BeginThrow();
    if (!canMove) {
        ProbeInPlace();
    } else if (!aim.Target()) {
        Patrol(ARRIVAL_MARGIN, /*mindsGaps=*/false);
    }
    Jitter();
}

void Monster11_Spike::BeginThrow() {
    Halt();
    // The pause starts even if the last spike is still in flight, so that attempt is skipped and
    // the next comes after a full `throwTimer`.
    aim.Pause(throwTimer);
    if (!spike->IsActive()) ShowAttack();
}

void Monster11_Spike::OnRigEvent(std::string_view event) {
    if (!aim.IsCue(event)) return;
    Play(attackSFX);
    aim.Shoot(*spike, *shootPos, force);
}

// Also steers: where the ground ends, a monster with waypoints heads for the next one and turns
// round. One without waypoints just reports the missing ground.
bool Monster11_Spike::IsGrounded() {
    if (!ProbeGround() && wpHolder) {
        NextWaypoint();
        TurnAround();
    }
    return isGrounded;
}
