#pragma once

#include <filesystem>

#include "engine/device/Prefs.h"
#include "platform/device/LogFile.h"
#include "platform/device/SqliteStore.h"

/// The folder that lasts from launch to launch. While it is open, the log and the saved values go there.
class DataFolder {
public:
    /// Makes the folder if need be. One that cannot be written is reported, and the game plays on without saving.
    explicit DataFolder(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    LogFile log{path / "log.txt"};
    SqliteStore store{path / "progress.db"};
    Prefs prefs{store};
};
