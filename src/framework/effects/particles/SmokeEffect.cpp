/*
 * Adds an optional sound to the start at a place, and is busy for as long as `ps` plays. The
 * starts inherited from `ParticleEffect` play no sound.
 */
#include "framework/effects/particles/SmokeEffect.h"

#include "engine/audio/AudioSource.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/audio/SoundManager.h"

void SmokeEffect::OnCreate() {
    audioSource = node->Get<AudioSource>();
}

void SmokeEffect::Active(Vec2 pos) {
    ParticleEffect::Active(pos);
    if (audioSource && SoundManager::IsSFXEnabled()) audioSource->Play();
}

bool SmokeEffect::IsUsing() const {
    return ps->IsPlaying();
}
