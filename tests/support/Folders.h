#pragma once

#include <string>
#include <string_view>

#include "platform/device/Folders.h"

/// The content that only tests use. It is laid over the game's own assets.
std::filesystem::path FixtureAssets();

/// Empty for a missing file.
std::string ReadFile(const std::filesystem::path& file);

/// A temporary folder for a test's own files.
class ScratchFolder : public TemporaryFolder {
public:
    void Write(std::string_view file, std::string_view text) const;
    std::string Read(std::string_view file) const { return ReadFile(Path() / file); }
};
