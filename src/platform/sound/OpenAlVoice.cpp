/*
 * Drives one OpenAL source in two ways. Play attaches a finished buffer and lets OpenAL loop it;
 * Stream decodes a file chunk by chunk into a small set of buffers, which Update takes back once
 * played and queues again. When the source has stopped with nothing left to play, Update frees the
 * voice, which empties the source for either kind of sound.
 */
#include "platform/sound/OpenAlVoice.h"

#include <AL/al.h>

#include <vector>

namespace {

/// The whole queue holds about three quarters of a second of music, which outlasts the loading of a level.
constexpr size_t CHUNK_SAMPLES = 8192;
constexpr int RELEASE_FRAMES = 4;
constexpr float MAX_GAIN = 2;

void Fill(ALuint buffer, const SoundFile& file, std::span<const int16_t> samples) {
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

}  // namespace

unsigned OpenAlVoice::MakeBuffer(SoundFile& file) {
    std::vector<int16_t> samples(file.SampleCount());
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    Fill(buffer, file, file.Read(samples));
    return buffer;
}

OpenAlVoice::OpenAlVoice() {
    alGenSources(1, &source);
    // A source's gain is capped at 1 by default, which would flatten louder tones.
    alSourcef(source, AL_MAX_GAIN, MAX_GAIN);
    alGenBuffers(QUEUE_LENGTH, queue.data());
}

OpenAlVoice::~OpenAlVoice() {
    // The source goes first, as it may still hold the queued buffers.
    alDeleteSources(1, &source);
    alDeleteBuffers(QUEUE_LENGTH, queue.data());
}

void OpenAlVoice::Play(VoiceId newId, unsigned buffer, float fromSeconds, bool loop) {
    id = newId;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_LOOPING, loop);
    alSourcef(source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(source);
}

void OpenAlVoice::Stream(VoiceId newId, std::unique_ptr<SoundFile> file, float fromSeconds, bool loop) {
    id = newId;
    stream = std::move(file);
    streamLoops = loop;
    stream->Seek(fromSeconds);
    // Looping the source would repeat the queued chunks and never give them back as processed.
    // Queue does the looping instead, by rewinding the file.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    for (const ALuint buffer : queue) Queue(buffer);
    alSourcePlay(source);
}

void OpenAlVoice::SetTone(AudioDevice::Tone tone) {
    alSourcef(source, AL_GAIN, tone.gain);
    alSourcef(source, AL_PITCH, tone.pitch);
}

void OpenAlVoice::Release() {
    alSourcef(source, AL_GAIN, 0);
    // The source plays on in silence meanwhile: from 4, the fourth Update reaches 0 and frees it.
    framesToFree = RELEASE_FRAMES;
}

void OpenAlVoice::Update() {
    if (id == VoiceId::None) return;
    if (framesToFree > 0 && --framesToFree == 0) return Free();
    if (stream) Refill();
    if (Query(AL_SOURCE_STATE) == AL_PLAYING) return;

    // Refill has just run, so a stopped source with buffers in its queue was merely starved and
    // can go on. At the end of a file nothing is queued again, and the voice is freed.
    const bool ranDry = stream && Query(AL_BUFFERS_QUEUED) > 0;
    if (ranDry) {
        alSourcePlay(source);
    } else {
        Free();
    }
}

void OpenAlVoice::Refill() {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        Queue(buffer);
    }
}

void OpenAlVoice::Queue(unsigned buffer) {
    std::array<int16_t, CHUNK_SAMPLES> chunk;
    std::span<int16_t> samples = stream->Read(chunk);
    if (samples.empty() && streamLoops) {
        stream->Seek(0);
        samples = stream->Read(chunk);
    }
    // Nothing even after a rewind, or the end of a file that does not loop: the buffer stays out
    // of the queue until the next Stream, which goes through them all.
    if (samples.empty()) return;
    Fill(buffer, *stream, samples);
    alSourceQueueBuffers(source, 1, &buffer);
}

void OpenAlVoice::Free() {
    alSourceStop(source);
    // Detaching releases the whole queue, which OpenAL allows only on a stopped source.
    alSourcei(source, AL_BUFFER, AL_NONE);
    stream.reset();
    framesToFree = 0;
    id = VoiceId::None;
}

int OpenAlVoice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}
