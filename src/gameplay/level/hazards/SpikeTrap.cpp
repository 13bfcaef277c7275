/*
 * Offers PlaySFX to content as an operation, which sounds the spikes unless sound effects are
 * switched off.
 */
#include "gameplay/level/hazards/SpikeTrap.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"

void SpikeTrap::Describe(Schema<SpikeTrap>& schema) {
    schema.Required("source", &SpikeTrap::source).Operation("PlaySFX", &SpikeTrap::PlaySFX);
}

void SpikeTrap::PlaySFX() {
    if (SoundManager::IsSFXEnabled()) source->Play();
}
