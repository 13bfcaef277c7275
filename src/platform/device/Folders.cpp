/*
 * Works out folders from the program's own location, the environment and the system's temporary
 * folder.
 */
#include "platform/device/Folders.h"

#include <cstdlib>

namespace fs = std::filesystem;

fs::path BuiltAssets() {
    // The link leads to the running program: `/x/bin/game` gives `/x/assets`.
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

fs::path UserDataFolder() {
    // The XDG rules have a relative path ignored.
    if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') return folder;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share";
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp replaces the X's in place, so `pattern` then holds the real name.
    std::string pattern = fs::temp_directory_path() / "tovalin-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}
