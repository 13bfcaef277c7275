/*
 * Reads the options, opens the window and the data folder, and plays until the window's loop ends;
 * an exception while playing is logged and makes the program exit with failure.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/AllClasses.h"
#include "app/DataFolder.h"
#include "app/Game.h"
#include "app/Options.h"
#include "engine/content/Assets.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/Folders.h"
#include "platform/sound/OpenAlDevice.h"
#include "platform/text/TrueTypeFont.h"
#include "platform/window/Window.h"

namespace {

void Play(const Options& options, const DataFolder& data, Window& window) {
    // Locals are destroyed in reverse order, so the game goes first and the assets, device and
    // font that it needs outlive it. Keep it declared after them.
    Assets assets({options.assets}, AllClasses());
    DesktopDevice device(Game::Info());
    TrueTypeFont font;
    const auto speakers = OpenAlDevice::OpenSpeakers();
    if (!speakers) Log::Info("There is no sound device: playing in silence.");
    Game game(data, std::random_device()());
    window.SetIcon(Sprite::Load("backgrounds/icon"));

    window.Run({
        .runFrame =
            [&] {
                game.Tick();
                return !device.IsQuitting();
            },
        .setInBackground = [&](bool value) { game.SetInBackground(value); },
        .setFocused = [&](bool value) { game.SetFocus(value); },
    });
    // On a desktop, closing the window is how a player leaves.
    game.SetInBackground(true);
}

}  // namespace

int main(int argc, char** argv) {
    Options options{.dataFolder = UserDataFolder() / "tovalin"};
    CLI::App parser("Tovalin: a small knight, many levers.");
    options.AddTo(parser);
    CLI11_PARSE(parser, argc, argv);

    // Declared outside the try, so that the data folder still exists when the catch block logs,
    // after the window and the game are gone.
    std::optional<DataFolder> data;
    try {
        Window window(Game::Info().productName, options.width, options.height);
        Play(options, data.emplace(options.dataFolder), window);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Log::Fault("{}", error.what());
        return EXIT_FAILURE;
    }
}
