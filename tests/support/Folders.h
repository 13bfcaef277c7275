#pragma once

#include <filesystem>
#include <string_view>

/// The `assets` folder that was built with this test program.
std::filesystem::path BuiltAssets();

/// A new folder that is removed with all it holds.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(std::string_view file, std::string_view text) const;

private:
    std::filesystem::path path;
};
