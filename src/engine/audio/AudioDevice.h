#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Current.h"

/// Names a clip that a device is sounding. It may outlive the sound.
enum class VoiceId : uint64_t { None };

/// What makes audio sources heard. The game never learns anything from it, and plays on in silence while none exists.
class AudioDevice : public Current<AudioDevice> {
public:
    struct Tone {
        float gain = 1;
        float pitch = 1;
    };

    virtual ~AudioDevice() = default;

    /// A voice that does not loop ends by itself. `None` when every voice is busy or the clip cannot be read.
    virtual VoiceId Start(AudioClip clip, float fromSeconds, bool loop, Tone tone) = 0;
    virtual void Adjust(VoiceId voice, Tone tone) = 0;
    virtual void Stop(VoiceId voice) = 0;

    /// Once a frame, to keep long clips flowing.
    virtual void Update() = 0;
    /// Holds every sound where it is, for as long as the app is in the background.
    virtual void SetSuspended(bool suspended) = 0;
};
