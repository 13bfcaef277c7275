/*
 * Alternates between a pause, counted by waitTimer, and a burst of flame, counted by timer, with
 * isFiring choosing which of the two runs. OnFrame starts the flame through Ignite and ends it
 * through Close, which resets both counters for the next round.
 */
#include "gameplay/level/hazards/FlameThrower.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float BURN_SOUND_DELAY = 0.3f;

}  // namespace

void FlameThrower::Describe(Schema<FlameThrower>& schema) {
    schema.Required("anim", &FlameThrower::anim)
        .Required("flamePS", &FlameThrower::flamePS)
        .Required("audioSource1", &FlameThrower::audioSource1)
        .Required("audioSource2", &FlameThrower::audioSource2)
        .Required("audioSource3", &FlameThrower::audioSource3)
        .Field("breakTime", &FlameThrower::breakTime)
        .Field("duration", &FlameThrower::duration)
        .Field("waitTimer", &FlameThrower::waitTimer);
}

void FlameThrower::OnLoad() {
    // The clips that Ignite and Close play by name are checked at load.
    anim->RequireClips({"idle", "fire", "fire2", "fire_close"});
}

void FlameThrower::OnFrame() {
    if (!isFiring) {
        // With a breakTime of 2, a waitTimer of 1.5 from content cuts the first pause to half a
        // second. Close resets it to 0, so later pauses last in full.
        isFiring = waitTimer >= breakTime;
        waitTimer += Time::Delta();
    } else if (timer < duration) {
        timer += Time::Delta();
        // Asking the particle system itself starts the flame on the first frame of a burst without
        // a further flag, and starts it again if it runs out before the burst is over.
        if (!flamePS->IsPlaying()) Ignite();
    } else {
        Close();
    }
}

void FlameThrower::Ignite() {
    flamePS->reportsHits = true;
    flamePS->Play();
    anim->PlayThenLoop(0, "fire", "fire2");
    if (!SoundManager::IsSFXEnabled()) return;
    audioSource1->Play();
    // The burning sound comes in a little late, to let the starting sound be heard first.
    audioSource2->PlayDelayed(BURN_SOUND_DELAY);
}

void FlameThrower::Close() {
    isFiring = false;
    timer = waitTimer = 0;
    // Stop lets particles already in the air live on, so their hits are turned off separately.
    // Ignite turns them on again.
    flamePS->reportsHits = false;
    flamePS->Stop();
    anim->PlayThenLoop(0, "fire_close", "idle");
    if (SoundManager::IsSFXEnabled()) audioSource3->Play();
}
