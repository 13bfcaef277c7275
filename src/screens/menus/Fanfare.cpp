/*
 * Sets off the fireworks and plays the clip at the given volume.
 */
#include "screens/menus/Fanfare.h"

#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"

void PlayFanfare(AudioClip clip, float volume) {
    EffectManager::Instance->PlayFireWork2();
    SoundManager::Instance->PlaySFX(clip, volume);
}
