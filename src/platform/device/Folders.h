#pragma once

#include <filesystem>

/// The `assets` folder that was built with this program.
std::filesystem::path BuiltAssets();

/// Where the user's data belongs by the XDG rules.
std::filesystem::path UserDataFolder();

/// A new folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};
