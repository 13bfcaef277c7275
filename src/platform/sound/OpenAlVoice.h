#pragma once

#include <array>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "platform/sound/SoundFile.h"

/// One OpenAL source, which plays either a whole buffer or a file that it decodes as it goes.
/// It must not outlive the context that was current when it was made.
class OpenAlVoice {
public:
    /// Decodes all of a file into a new buffer, which the caller deletes.
    static unsigned MakeBuffer(SoundFile& file);

    OpenAlVoice();
    OpenAlVoice(const OpenAlVoice&) = delete;
    ~OpenAlVoice();

    /// `None` while it is free.
    VoiceId Id() const { return id; }

    void Play(VoiceId newId, unsigned buffer, float fromSeconds, bool loop);
    void Stream(VoiceId newId, std::unique_ptr<SoundFile> file, float fromSeconds, bool loop);
    void SetTone(AudioDevice::Tone tone);
    /// Fades within a few frames, since a cut would click.
    void Release();
    void Update();

private:
    static constexpr int QUEUE_LENGTH = 6;

    void Queue(unsigned buffer);
    void Refill();
    void Free();
    int Query(int property) const;

    unsigned source = 0;
    VoiceId id = VoiceId::None;
    int framesToFree = 0;

    std::unique_ptr<SoundFile> stream;
    bool streamLoops = false;
    std::array<unsigned, QUEUE_LENGTH> queue{};
};
