/*
 * Winds up, puts the axe at his push probe, and launches it level in the direction he faces,
 * before he moves on.
 */
#include "gameplay/enemies/bosses/jumpers/Boss1.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "gameplay/enemies/bosses/jumpers/Axe.h"

void Boss1::Describe(Schema<Boss1>& schema) {
    schema.Extends<JumpingBoss>()
        .Required("axeObj", &Boss1::axeObj)
        .Field("throwForceMultiply", &Boss1::throwForceMultiply);
}

void Boss1::OnLoad() {
    JumpingBoss::OnLoad();
    RequirePushProbe();
    anim->RequireClips({"attack1"});
}

void Boss1::Flinch() {
    JumpingBoss::Flinch();
    // At level 1 this ends a throw still in its wind-up; at other levels the throw goes on through
    // the hit.
    if (IsNovice()) StopAllRoutines();
}

Routine Boss1::DoThrowAxe() {
    TakeAim("attack1");
    co_await Seconds(WIND_UP_TIME);
    if (isAirborne || isDead) co_return;

    axeObj->node->SetPosition(pushPosTransform->Position());
    axeObj->Launch({Facing() * throwForceMultiply, 0});
    co_await DoMoveOn();
}
