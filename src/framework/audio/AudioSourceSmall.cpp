/*
 * Passes clips on to the scene's SoundManager, which must exist by then.
 */
#include "framework/audio/AudioSourceSmall.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"

void AudioSourceSmall::Describe(Schema<AudioSourceSmall>& schema) {
    schema.Operation("PlaySFX", &AudioSourceSmall::PlaySFX);
}

void AudioSourceSmall::PlaySFX(AudioClip clip) {
    SoundManager::Instance->PlaySFX(clip);
}

void AudioSourceSmall::OnStart() {
    // Read once, at the start: switching effects on later does not bring the node back from here.
    if (!SoundManager::IsSFXEnabled()) node->SetActive(false);
}
