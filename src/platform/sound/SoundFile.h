#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

/// A sound file that is open for decoding into 16-bit samples, its channels interleaved.
class SoundFile {
public:
    /// Null when the file cannot be read, or is neither mono nor stereo.
    static std::unique_ptr<SoundFile> Open(const std::filesystem::path& path);
    SoundFile(const SoundFile&) = delete;
    ~SoundFile();

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    size_t SampleCount() const { return sampleCount; }

    void Seek(float seconds);
    /// Returns the part of `samples` that was filled, which is all of it unless the file has ended.
    std::span<int16_t> Read(std::span<int16_t> samples);

private:
    SoundFile() = default;

    struct sf_private_tag* handle = nullptr;
    int channels = 0;
    int sampleRate = 0;
    size_t sampleCount = 0;
};
