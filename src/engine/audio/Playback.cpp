/*
 * Counts a clip's position frame by frame and matches the device's voice to it, starting one when
 * the clip becomes audible and stopping it when it no longer is; the position moves on without a
 * voice too, so a clip that fades back in sounds from where it would have been.
 */
#include "engine/audio/Playback.h"

#include <cmath>

#include "engine/core/Time.h"

namespace {

constexpr float LOWEST_PITCH = 0.01f;

}  // namespace

void Playback::Stop() {
    Silence();
    clip = {};
}

void Playback::RunFrame(AudioDevice::Tone tone) {
    if (!IsPlaying()) return Silence();

    tone.gain *= volume;
    if (position >= 0 && tone.gain > 0 && tone.pitch >= LOWEST_PITCH) {
        Sound(tone);
    } else {
        Silence();
    }

    position += Time::FRAME * tone.pitch;
    if (position < clip.Length()) return;
    if (loop) {
        // Position 3.02 in a clip of length 3 goes on at 0.02. The voice is kept, since it was
        // started as a loop.
        position = std::fmod(position, clip.Length());
    } else {
        // The device is a little behind the frames, so the voice is left to end by itself.
        *this = {};
    }
}

void Playback::Sound(AudioDevice::Tone tone) {
    if (!AudioDevice::Exists()) return;
    if (voice == VoiceId::None) {
        voice = AudioDevice::Get().Start(clip, Position(), loop, tone);
    } else {
        AudioDevice::Get().Adjust(voice, tone);
    }
}

void Playback::Silence() {
    if (voice != VoiceId::None && AudioDevice::Exists()) AudioDevice::Get().Stop(voice);
    voice = VoiceId::None;
}
