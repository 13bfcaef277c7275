/*
 * Looks files up in an ordered list of folders, where an earlier folder overrides a later one, and
 * turns a missing file into an error in `Locate`, which `LoadYaml` goes through.
 */
#include "engine/content/Assets.h"

#include <set>

namespace fs = std::filesystem;

Assets::Assets(std::vector<fs::path> folders, Registry classes)
    : folders(std::move(folders)), classes(std::move(classes)) {}

std::optional<fs::path> Assets::Find(std::string_view file) const {
    // Normalised before the check, so "art/../../x" becomes "../x" and is refused, while
    // "art/../x" is looked up as "x".
    const fs::path relative = fs::path(file).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
    std::error_code ignored;
    for (const fs::path& folder : folders) {
        if (fs::is_regular_file(folder / relative, ignored)) return folder / relative;
    }
    return std::nullopt;
}

fs::path Assets::Locate(std::string_view file, const Location& askedAt) const {
    const auto path = Find(file);
    if (!path) throw ContentError(askedAt, "missing file \"" + std::string(file) + "\"");
    return *path;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) const {
    // Sorts the names and keeps one of each when several folders hold the same file.
    std::set<std::string> names;
    std::error_code ignored;
    for (const fs::path& root : folders) {
        // With the error code, a root that lacks the folder gives an empty walk instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.path().extension() != ending) continue;
            names.insert(entry.path().lexically_relative(root / folder).replace_extension().string());
        }
    }
    return {names.begin(), names.end()};
}

Value Assets::LoadYaml(std::string_view file, const Location& askedAt) const {
    return Value::LoadYaml(Locate(file, askedAt));
}
