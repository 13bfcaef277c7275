/*
 * Plays clips on a fixed set of voices, each found by the id it holds, with `None` marking a free
 * one. Start gives a free voice either a whole decoded buffer, kept for later plays, or an open
 * file to stream, depending on the clip's length. Update has to be called regularly, since it
 * refills the streams and frees the voices that have ended. Speakers and loopback share all this,
 * but the loopback device renders only inside Mix.
 */
#include "platform/sound/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace {

constexpr size_t VOICE_COUNT = 48;
constexpr float LONGEST_KEPT_SECONDS = 8;

/// Discards what is written to the terminal's error stream while it lives. The system's sound libraries complain there
/// at length about every back end that they try in vain.
class MutedErrors {
public:
    // The initialiser of `terminal` has run before this body, so the real stream is already saved
    // when it is redirected.
    MutedErrors() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrors(const MutedErrors&) = delete;
    ~MutedErrors() {
        dup2(terminal, STDERR_FILENO);
        close(terminal);
    }

private:
    int terminal = dup(STDERR_FILENO);
};

}  // namespace

/// An open device with its context made current.
struct OpenAlDevice::Output {
    Output(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        alcMakeContextCurrent(context);
    }
    Output(const Output&) = delete;
    // The order matters: a context must not be current when it is destroyed, and a device closes
    // only after its contexts are gone.
    ~Output() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenSpeakers() {
    // Attributes are pairs of a key and a value, ended by a 0.
    constexpr ALCint PLAIN_STEREO[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    const MutedErrors muted;
    auto output = std::make_unique<Output>(alcOpenDevice(nullptr), PLAIN_STEREO);
    if (!output->context) return nullptr;
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(output)));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
    constexpr ALCint FLOAT_STEREO[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       LOOPBACK_RATE,
                                       0};
    auto output = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), FLOAT_STEREO);
    if (!output->context) throw std::runtime_error("OpenAL has no loopback device");
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(std::move(output)));
}

// `output` is declared before `voices`, so the context is current when the voices create their
// sources. The vector gets its full size here because a voice can be neither copied nor moved.
OpenAlDevice::OpenAlDevice(std::unique_ptr<Output> opened) : output(std::move(opened)), voices(VOICE_COUNT) {}

OpenAlDevice::~OpenAlDevice() {
    // The voices go first, since a buffer still attached to a source cannot be deleted. OpenAL
    // ignores the zeros that mark unreadable files. The context lasts until `output` is destroyed,
    // after this body.
    voices.clear();
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

VoiceId OpenAlDevice::Start(AudioClip clip, float fromSeconds, bool loop, Tone tone) {
    OpenAlVoice* voice = Find(VoiceId::None);
    // With all voices busy the new sound is dropped; none that is playing gets cut off for it.
    if (!voice) return VoiceId::None;

    const VoiceId id{++voicesStarted};
    // Set before playback starts, so that the first samples already have the right gain and pitch.
    voice->SetTone(tone);
    if (clip.Length() <= LONGEST_KEPT_SECONDS) {
        if (const unsigned buffer = BufferOf(clip)) voice->Play(id, buffer, fromSeconds, loop);
    } else if (auto file = OpenFile(clip)) {
        voice->Stream(id, std::move(file), fromSeconds, loop);
    }
    // The voice's own id is returned because an unreadable clip never reaches Play or Stream: the
    // voice is then still free and this gives `None`.
    return voice->Id();
}

void OpenAlDevice::Adjust(VoiceId id, Tone tone) {
    if (OpenAlVoice* voice = Find(id)) voice->SetTone(tone);
}

void OpenAlDevice::Stop(VoiceId id) {
    if (OpenAlVoice* voice = Find(id)) voice->Release();
}

void OpenAlDevice::Update() {
    for (OpenAlVoice& voice : voices) voice.Update();
}

void OpenAlDevice::SetSuspended(bool value) {
    suspended = value;
    // The loopback device refuses these; `Mix` holds it instead.
    if (suspended) {
        alcDevicePauseSOFT(output->device);
    } else {
        alcDeviceResumeSOFT(output->device);
    }
}

void OpenAlDevice::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    // The count is in frames of two floats: a span of 960 floats asks for 480 frames, which is 10
    // ms at 48000. While suspended, the span stays silent.
    if (!suspended) alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

OpenAlVoice* OpenAlDevice::Find(VoiceId id) {
    const auto found = std::ranges::find(voices, id, &OpenAlVoice::Id);
    return found == voices.end() ? nullptr : &*found;
}

std::unique_ptr<SoundFile> OpenAlDevice::OpenFile(AudioClip clip) {
    if (buffers.contains(clip.File())) return nullptr;
    if (auto file = SoundFile::Open(clip.File())) return file;

    Log::Fault("{}: cannot be read as a sound", clip.File().string());
    // The entry makes later calls return early, so the fault is logged once for each file.
    buffers[clip.File()] = 0;
    return nullptr;
}

unsigned OpenAlDevice::BufferOf(AudioClip clip) {
    // The first call decodes and stores the buffer. Later ones get null from OpenFile and fall
    // through to the stored value.
    if (const auto file = OpenFile(clip)) buffers[clip.File()] = OpenAlVoice::MakeBuffer(*file);
    return buffers[clip.File()];
}
