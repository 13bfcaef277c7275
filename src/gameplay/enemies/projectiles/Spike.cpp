/*
 * A launch readies the node and the body and allows 1.5 seconds of flight, which `OnStep` counts
 * down. The spike breaks when they are over, on a hero at any speed, or on anything else met at
 * `durable` speed or more. `Break` hides the node but keeps it, so the same spike can be launched
 * again.
 */
#include "gameplay/enemies/projectiles/Spike.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float FLIGHT_TIME = 1.5f;
constexpr float BREAK_VOLUME = 0.7f;
constexpr float IMPACT_VOLUME = 0.8f;

}  // namespace

void Spike::Describe(Schema<Spike>& schema) {
    schema.Required("rb2d", &Spike::rb2d)
        .Field("clips", &Spike::clips)
        .Field("impactSFX", &Spike::impactSFX)
        .Field("durable", &Spike::durable);
}

void Spike::Launch(Vec2 pos, Vec2 force) {
    breakTimer = FLIGHT_TIME;
    node->SetLocalScale(1);
    node->SetPosition(pos);
    // Its picture points left.
    node->SetRotation(force.x > 0 ? 180 : 0);
    node->SetActive(true);
    // Speed left from the last flight would otherwise add to the new impulse.
    rb2d->Halt();
    rb2d->gravityScale = 0;
    rb2d->AddImpulse(force);
}

void Spike::OnStep() {
    breakTimer -= Time::STEP;
    if (breakTimer <= 0) Break(nullptr);
}

void Spike::OnCollisionEnter(const Collision& collision) {
    PlayerController* hero = PlayerController::Of(collision.other);
    if (hero) SoundManager::Instance->PlaySFX(impactSFX, IMPACT_VOLUME);
    // After a hard knock on something else `hero` is null, and `Break` then kills nobody. A softer
    // knock leaves the timer running.
    if (hero || collision.relativeSpeed >= durable) Break(hero);
}

void Spike::Break(PlayerController* victim) {
    EffectManager::Instance->Get(EffectType::SpikeBreak).Active(node->Position());
    SoundManager::Instance->PlaySFX(RandomClip(clips), BREAK_VOLUME);
    if (victim) victim->Die("die", node);
    node->SetActive(false);
}
