/*
 * Turns sound names into clips through a list that is parsed on the first lookup and cached in
 * `Assets`; a clip is only a pointer to its entry in that map, which stays put as long as the
 * cache does.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <fstream>
#include <map>

#include "engine/content/Assets.h"

namespace {

/// Written by the sound build: a file and its length on each line.
constexpr std::string_view CLIP_LIST = "sound/clips.txt";

}  // namespace

struct AudioClip::Catalogue {
    explicit Catalogue(const std::filesystem::path& list) {
        std::ifstream lines(list);
        std::string file;
        for (float length = 0; lines >> file >> length;) {
            // "hero/jump.ogg" is filed as "hero/jump". Files that differ only in their ending
            // share one entry, and the last one listed wins.
            entries[file.substr(0, file.rfind('.'))] = {list.parent_path() / file, length};
        }
    }

    std::map<std::string, Entry, std::less<>> entries;
};

AudioClip AudioClip::Load(std::string_view name, const Location& askedAt) {
    Assets& assets = Assets::Get();
    const auto& entries =
        assets.Cached<Catalogue>(CLIP_LIST, [&] { return Catalogue(assets.Locate(CLIP_LIST, askedAt)); }).entries;
    const auto found = entries.find(name);
    if (found == entries.end()) throw ContentError(askedAt, fmt::format("unknown sound \"{}\"", name));

    AudioClip clip;
    clip.entry = &found->second;
    return clip;
}

void Read(const Reader& reader, AudioClip& result) {
    const std::string& name = reader.value.Text();
    result = name.empty() ? AudioClip() : AudioClip::Load(name, reader.value.where);
}
