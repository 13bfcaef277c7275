#include "support/Folders.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

fs::path BuiltAssets() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
}

ScratchFolder::ScratchFolder() {
    std::string pattern = fs::temp_directory_path() / "tovalin-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void ScratchFolder::Write(std::string_view file, std::string_view text) const {
    fs::create_directories((path / file).parent_path());
    std::ofstream(path / file) << text;
}
