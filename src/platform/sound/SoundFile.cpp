/*
 * Decodes mono and stereo files through libsndfile, which counts positions in frames but fills
 * buffers by samples.
 */
#include "platform/sound/SoundFile.h"

#include <sndfile.h>

std::unique_ptr<SoundFile> SoundFile::Open(const std::filesystem::path& path) {
    SF_INFO info{};
    std::unique_ptr<SoundFile> file(new SoundFile);
    file->handle = sf_open(path.c_str(), SFM_READ, &info);
    // The handle already belongs to `file`, so returning here closes it.
    if (!file->handle || info.channels > 2 || info.frames <= 0) return nullptr;

    file->channels = info.channels;
    file->sampleRate = info.samplerate;
    // 1000 stereo frames make 2000 samples.
    file->sampleCount = static_cast<size_t>(info.frames * info.channels);
    return file;
}

SoundFile::~SoundFile() {
    if (handle) sf_close(handle);
}

void SoundFile::Seek(float seconds) {
    // Half a second at 44100 is frame 22050, whatever the number of channels.
    sf_seek(handle, static_cast<sf_count_t>(seconds * sampleRate), SEEK_SET);
}

std::span<int16_t> SoundFile::Read(std::span<int16_t> samples) {
    return samples.first(sf_read_short(handle, samples.data(), std::ssize(samples)));
}
