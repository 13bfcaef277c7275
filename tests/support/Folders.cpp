/*
 * Reads and writes the small text files that tests use.
 */
#include "support/Folders.h"

#include <fstream>

std::filesystem::path FixtureAssets() {
    return FIXTURES_FOLDER;
}

void ScratchFolder::Write(std::string_view file, std::string_view text) const {
    // The stream creates no folders itself, so a nested path needs them made first.
    std::filesystem::create_directories((Path() / file).parent_path());
    std::ofstream(Path() / file) << text;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}
