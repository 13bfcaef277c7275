/*
 * Binds the shared command-line options to the fields of Options, with a range check on the screen
 * size.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/Text.h"
#include "platform/device/Folders.h"

namespace {

constexpr int MIN_SIDE = 64;
constexpr int MAX_SIDE = 8192;

int ReadSide(const std::string& size, size_t index) {
    const auto sides = Split(size, 'x');
    // Text without exactly two parts, or whose part is no number, counts as 0 and so fails the
    // range check below: 1280x720 gives 1280 and 720, while 1280 alone is refused.
    const int side = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (side >= MIN_SIDE && side <= MAX_SIDE) return side;
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", MIN_SIDE, MAX_SIDE));
}

}  // namespace

void Options::AddTo(CLI::App& parser) {
    assets = BuiltAssets();
    parser.add_option("--data-dir", dataFolder, "Where progress and logs are kept")->type_name("DIR");
    parser.add_option("--assets", assets, "The built assets")->type_name("DIR");
    const auto readSize = [this](const std::string& size) {
        width = ReadSide(size, 0);
        height = ReadSide(size, 1);
    };
    parser.add_option_function<std::string>("--size", readSize, "The screen in pixels")->type_name("WxH");
}
