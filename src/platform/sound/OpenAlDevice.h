#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "platform/sound/OpenAlVoice.h"

/// Sound through OpenAL. Short clips are decoded when first played and kept; long ones are streamed.
/// Only one may exist at a time.
class OpenAlDevice final : public AudioDevice {
public:
    /// Samples a second, in each of the loopback device's two channels.
    static constexpr int LOOPBACK_RATE = 48000;

    /// The machine's speakers. Null, without a word on the terminal, when it has none.
    static std::unique_ptr<OpenAlDevice> OpenSpeakers();
    /// A device that mixes into memory, and only when `Mix` asks.
    static std::unique_ptr<OpenAlDevice> OpenLoopback();
    ~OpenAlDevice() override;

    VoiceId Start(AudioClip clip, float fromSeconds, bool loop, Tone tone) override;
    void Adjust(VoiceId id, Tone tone) override;
    void Stop(VoiceId id) override;
    void Update() override;
    void SetSuspended(bool value) override;

    /// For the loopback device: the next stretch of its output, left and right in turn.
    void Mix(std::span<float> samples);

private:
    struct Output;

    explicit OpenAlDevice(std::unique_ptr<Output> opened);

    OpenAlVoice* Find(VoiceId id);
    /// Null for a clip that is in `buffers`, or goes there now as unreadable.
    std::unique_ptr<SoundFile> OpenFile(AudioClip clip);
    /// 0 for a clip that cannot be read.
    unsigned BufferOf(AudioClip clip);

    std::unique_ptr<Output> output;
    std::vector<OpenAlVoice> voices;
    /// A file that could not be read is entered with 0, and not tried again.
    std::map<std::filesystem::path, unsigned> buffers;
    uint64_t voicesStarted = 0;
    bool suspended = false;
};
