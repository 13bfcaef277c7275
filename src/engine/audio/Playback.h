#pragma once

#include "engine/audio/AudioDevice.h"

/// One playing of a clip. Its position is counted in frames; it holds a voice of the device only while it is audible.
class Playback {
public:
    Playback() = default;
    /// A negative `from` is a wait before the start.
    Playback(AudioClip clip, float volume, bool loop, float from = 0)
        : clip(clip), volume(volume), loop(loop), position(from) {}

    bool IsOver() const { return !clip; }
    bool IsPlaying() const { return clip && !paused; }
    float Position() const { return IsOver() ? 0 : static_cast<float>(position); }

    void SetPaused(bool value) { paused = value; }
    void Stop();
    /// Sounds the coming frame with its source's tone, and moves on by it.
    void RunFrame(AudioDevice::Tone tone);

private:
    void Sound(AudioDevice::Tone tone);
    void Silence();

    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    double position = 0;
    VoiceId voice = VoiceId::None;
};
