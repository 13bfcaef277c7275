/*
 * A touch by a hero, or a knock at `durable` speed or more, books the blast through `Explode`, and
 * `DelayExplode` carries it out a frame later. The blast hides the node, then casts rays all round
 * and kills the heroes they hit. Nothing resets `isExploded`, so a bomb goes off once in its life.
 */
#include "gameplay/enemies/projectiles/Bomb.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/Vibrate.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float AUDIBLE_KNOCK_SPEED = 2;
constexpr float KNOCK_PAUSE = 1;
constexpr float KNOCK_VOLUME = 0.8f;
constexpr float BLAST_VOLUME = 0.7f;
constexpr int BLAST_MILLISECONDS = 100;
constexpr int BLAST_RAYS = 36;

}  // namespace

void Bomb::Describe(Schema<Bomb>& schema) {
    schema.Required("rb2d", &Bomb::rb2d)
        .Field("clips", &Bomb::clips)
        .Field("impactSFX", &Bomb::impactSFX)
        .Field("distance", &Bomb::distance)
        .Field("durable", &Bomb::durable)
        .Operation("Explode", &Bomb::Explode);
}

void Bomb::Launch(Vec2 pos, Vec2 force) {
    node->SetPosition(pos);
    node->SetActive(true);
    rb2d->AddImpulse(force);
}

void Bomb::OnCollisionEnter(const Collision& collision) {
    if (PlayerController::Of(collision.other)) {
        // A hero sets it off at any speed, and the knock sounds even within the pause after the
        // last one.
        Explode();
        PlayKnock();
        return;
    }
    // With the default `durable` of 4.5, a knock at 3 is only heard, while one at 5 is heard and
    // sets it off.
    if (collision.relativeSpeed >= durable) Explode();
    if (collision.relativeSpeed >= AUDIBLE_KNOCK_SPEED && canPlaySFX) PlayKnock();
}

void Bomb::PlayKnock() {
    SoundManager::Instance->PlaySFX(impactSFX, KNOCK_VOLUME);
    canPlaySFX = false;
    CallLater(&Bomb::ResetSFX, KNOCK_PAUSE);
}

void Bomb::Explode() {
    CallLater(&Bomb::DelayExplode, Time::FRAME);
}

void Bomb::ExplodeImmediately_NoRange() {
    distance = 0;
    DelayExplode();
}

void Bomb::DelayExplode() {
    // Several contacts may each book a call before the blast. The first one sets the flag and the
    // others end here.
    if (std::exchange(isExploded, true)) return;
    node->SetActive(false);
    Vibrate(BLAST_MILLISECONDS);
    EffectManager::Instance->Get(EffectType::Explosion).Active(node->Position());
    SoundManager::Instance->PlaySFX(RandomClip(clips), BLAST_VOLUME);

    for (int ray = 0; ray < BLAST_RAYS; ++ray) {
        // 36 rays lie 10 degrees apart. A hero close by can be hit by several of them, so `Die`
        // may be called on it more than once in a blast.
        const RayHit hit = Physics::Raycast(node->Position(), Vec2::FromAngle(360.0f * ray / BLAST_RAYS), distance);
        if (PlayerController* hero = hit ? PlayerController::Of(*hit.collider) : nullptr) hero->Die("die", node);
    }
}
