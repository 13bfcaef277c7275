/*
 * Reads the options, sets up the assets and a data folder, and plays the script from a file or the
 * standard input. Any failure goes to the error stream and gives a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/AllClasses.h"
#include "engine/content/Assets.h"
#include "platform/device/Folders.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace {

void Play(Options options, uint64_t seed, const std::string& scriptFile) {
    std::ifstream file;
    if (scriptFile != "-") file.open(scriptFile);
    // For "-" the stream was not opened and so has not failed. A directory needs its own test,
    // since some systems open one without an error.
    if (!file || std::filesystem::is_directory(scriptFile)) throw PlaytestError("cannot read " + scriptFile);

    // Declared before the playtest, so the folder is destroyed after the game that uses it.
    std::optional<TemporaryFolder> temporary;
    if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().Path();
    Assets assets({options.assets}, AllClasses());
    Playtest playtest(options, seed);
    RunScript(playtest, file.is_open() ? file : std::cin, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    uint64_t seed = 1;
    std::string scriptFile;
    CLI::App parser("Plays Tovalin from a script, without a window. docs/testing.md lists the commands.");
    options.AddTo(parser);
    parser.add_option("--seed", seed, "The seed of the game's chances")->type_name("N");
    parser.add_option("SCRIPT", scriptFile, "A file of commands, or - for the standard input")->required();

    try {
        parser.parse(argc, argv);
        Play(options, seed, scriptFile);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a `ParseError`, but with exit code 0.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
