#pragma once

#include "engine/audio/AudioClip.h"

/// Fireworks and a sound, for a prize or good news.
void PlayFanfare(AudioClip clip, float volume = 1);
