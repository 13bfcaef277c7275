/*
 * Runs one named trial from the command line. The name picks a maker, which turns a size and a
 * seed into a list of cases; Run then plays a single case in this process or hands the whole list
 * to RunApart, and prints the figures. WarmUp has to come before Run, or the cases would have
 * nothing parsed to inherit.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "app/AllClasses.h"
#include "engine/content/Assets.h"
#include "platform/device/Folders.h"
#include "playtest/Playtest.h"
#include "stress/Trials.h"

namespace {

struct Trial {
    std::vector<Case> (*makeCases)(int size, uint64_t seed);
    // Used when `--size` is absent, in the trial's own unit: 36,000 seconds for `monkey`, 500
    // kills for `kills`.
    int fullSize;
};

// The parser checks the trial's name against these keys, so a new entry is at once accepted there.
const std::map<std::string, Trial> TRIALS = {
    {"monkey", {MonkeyCases, 10 * 3600}}, {"kills", {KillCases, 500}},        {"saves", {BadSaveCases, 1000}},
    {"mutations", {MutationCases, 2000}}, {"marathon", {MarathonCases, 200}},
};

/// The cases inherit what one launch has parsed.
void WarmUp() {
    // Declared first so that it outlives the playtest, which is gone by the end of the next
    // statement.
    const TemporaryFolder folder;
    Playtest({.dataFolder = folder.Path()}, 1).Launch();
}

/// Prints the figures, and says whether the game has stood up to the cases.
bool Run(const std::vector<Case>& cases, std::optional<size_t> only, int processes) {
    Figures figures;
    int failed = 0;
    if (only) {
        const std::filesystem::path folder = BuiltAssets().parent_path() / "case";
        // Clears out an earlier run, so that its files don't mix with this case's.
        std::filesystem::remove_all(folder);
        // Cases count from 0. A number past the end makes `at` throw, which main reports as an
        // error.
        RunHere(cases.at(*only), folder, figures);
    } else {
        failed = RunApart(cases, processes, figures);
        fmt::print("{} of {} cases have failed\n", failed, cases.size());
    }
    for (const auto& [what, count] : figures) fmt::print("{:10.0f}  {}\n", count, what);
    return failed == 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string name;
    std::optional<int> size;
    std::optional<size_t> only;
    uint64_t seed = 1;
    int processes = static_cast<int>(std::thread::hardware_concurrency());

    CLI::App parser("Tries to break Tovalin. docs/testing.md describes the trials.");
    parser.add_option("TRIAL", name, "Which trial")->required()->check(CLI::IsMember(TRIALS));
    parser.add_option("--size", size, "Seconds, kills, saves, mutations or levels")->check(CLI::PositiveNumber);
    parser.add_option("--seed", seed, "The first seed");
    parser.add_option("-j,--jobs", processes, "Processes at a time")->check(CLI::PositiveNumber);
    // The number is a place in the generated list, so repeating a case takes the same trial, size
    // and seed as well.
    parser.add_option("--case", only, "Run only that case, in this process, and keep its files in build/case/");
    // Returns from main on bad arguments or `--help`, before any assets are loaded.
    CLI11_PARSE(parser, argc, argv);

    try {
        Assets assets({OVERLAY_FOLDER, BuiltAssets()}, AllClasses());
        WarmUp();
        const Trial& trial = TRIALS.at(name);
        return Run(trial.makeCases(size.value_or(trial.fullSize), seed), only, processes) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "stress: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
