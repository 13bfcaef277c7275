/*
 * Adds a slash effect to the base attack and leaves hunting to its chase, which starts afresh
 * whenever the monster is enabled.
 */
#include "gameplay/enemies/attackers/Monster9_Sword.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"

void Monster9_Sword::Describe(Schema<Monster9_Sword>& schema) {
    schema.Extends<Monster>()
        .Field("lookRange", &Monster9_Sword::lookRange)
        .Required("killLayer", &Monster9_Sword::killLayer)
        .Field("slashPS", &Monster9_Sword::slashPS)
        .Operation("ResetMove", &Monster9_Sword::ResetMove);
}

void Monster9_Sword::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireGroundProbe();
    RequireKillPoint();
}

void Monster9_Sword::OnEnable() {
    Monster::OnEnable();
    chase.Forget();
}

Routine Monster9_Sword::DoAttack(Ref<PlayerController> pc) {
    // The base attack runs to its end first, so the slash appears after it, at the push probe's
    // position at that moment. Without a particle system the attack is complete here.
    co_await Monster::DoAttack(pc);
    if (!slashPS) co_return;
    slashPS->node->SetPosition(pushPosTransform->Position());
    slashPS->Play();
}
