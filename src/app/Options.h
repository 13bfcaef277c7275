#pragma once

#include <cstdint>
#include <filesystem>

namespace CLI {
class App;
}

/// The command-line options that the game and its tools share.
struct Options {
    /// Adds --data-dir, --assets and --size.
    void AddTo(CLI::App& parser);

    /// Empty for the program's own default.
    std::filesystem::path dataFolder;
    std::filesystem::path assets;
    int width = 1280;
    int height = 720;
};
