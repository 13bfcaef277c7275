/*
 * A single ball serves every shot: Launch places it and activates its node, and a collision bursts
 * it and deactivates the node. Boss5 checks that state before launching, so its shots never
 * overlap.
 */
#include "gameplay/enemies/bosses/summoners/SpiderWebBall.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/enemies/bosses/HeroReach.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float BURST_RADIUS = 1;

}  // namespace

void SpiderWebBall::Describe(Schema<SpiderWebBall>& schema) {
    schema.Required("rb2d", &SpiderWebBall::rb2d)
        .Required("ps", &SpiderWebBall::ps)
        .Field("explodeSFX", &SpiderWebBall::explodeSFX)
        .Field("fireSFX", &SpiderWebBall::fireSFX);
}

void SpiderWebBall::Launch(Vec2 pos, Vec2 force) {
    LeaveCarrier();
    node->SetPosition(pos);
    node->SetActive(true);
    Play(fireSFX);
    ps->Play();
    // Motion left over from the last flight would otherwise add to the new impulse.
    rb2d->Halt();
    rb2d->AddImpulse(force);
}

void SpiderWebBall::OnFrame() {
    node->SetRotation(rb2d->velocity.Angle());
}

void SpiderWebBall::OnCollisionEnter(const Collision&) {
    Play(explodeSFX);
    EffectManager::Instance->Get(EffectType::WebSplat).Active(node->Position());
    // The radius is measured from the ball, so a burst on the ground also stuns a hero within 1
    // unit.
    if (PlayerController* hero = FindHero(node->Position(), BURST_RADIUS)) hero->Stun();
    node->SetActive(false);
}
