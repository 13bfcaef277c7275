#pragma once

#include <filesystem>
#include <string>
#include <string_view>

struct Location;
struct Reader;

/// A sound, by its name under `assets/sound/`: "hero/jump", "music/menu". Cheap to copy, and good for as long as the
/// `Assets` live. An empty clip plays nothing.
class AudioClip {
public:
    /// Throws `ContentError` when the sound build made no such clip.
    static AudioClip Load(std::string_view name, const Location& askedAt);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // Not for an empty clip.
    const std::filesystem::path& File() const { return entry->file; }
    /// In seconds.
    float Length() const { return entry->length; }

private:
    struct Entry {
        std::filesystem::path file;
        float length = 0;
    };
    struct Catalogue;

    const Entry* entry = nullptr;
};

void Read(const Reader& reader, AudioClip& result);
