/*
 * Turns the command line into trials, plays them in worker processes and prints how they went. The
 * words choose the trials through Programme, OnSeeds multiplies them by seed and sets the hands,
 * and PlayAll returns a tally in the same order, from which the curve, the list of failures and
 * the closing line are made. The exit status is success only when all trials were won, or when the
 * parser stops without an error, as it does for help.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "platform/device/Folders.h"
#include "prove/Curve.h"
#include "prove/Programme.h"
#include "prove/Workers.h"

namespace {

constexpr const char* USAGE = R"(Plays rooms and levels by their routes, straight from the maps in assets/.

  prove room [NAME...]             each room alone; * stands for anything
  prove level [MODE [N|N-M...]]    levels of the campaign
  prove row ROOM...                the level that these rooms would make
  prove all                        every room and every level
)";

// Repeats each trial on the seeds from first up to, but not including, first + count, and keeps
// the copies of a trial together: first 3 and count 2 give seeds 3 and 4.
std::vector<Trial> OnSeeds(const std::vector<Trial>& trials, uint64_t first, uint64_t count, Handedness hands) {
    std::vector<Trial> all;
    for (const Trial& trial : trials) {
        for (uint64_t seed = first; seed < first + count; ++seed) {
            Trial& copy = all.emplace_back(trial);
            copy.seed = seed;
            copy.hands = hands;
            if (seed != 1) copy.name += fmt::format(" seed {}", seed);
        }
    }
    return all;
}

// Sums the user and system time of child processes. The system counts only those that have ended
// and been waited for, so call this after PlayAll, not before.
double SecondsWorked() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words;
    uint64_t firstSeed = 1;
    uint64_t seeds = 1;
    int playedAs = 0;
    Handedness hands = Handedness::Exact;
    int processes = static_cast<int>(std::thread::hardware_concurrency());
    Evidence evidence{.folder = BuiltAssets().parent_path() / "proofs"};

    CLI::App parser(USAGE);
    parser.add_option("WHAT", words, "What to play")->required();
    parser.add_option("--seed", firstSeed, "The first seed. From 2 on, the hero also idles before each room");
    parser.add_option("--seeds", seeds, "Play on so many seeds")->check(CLI::PositiveNumber);
    parser.add_option("--as", playedAs, "Play rooms and rows as this main level: its look and its sword");
    parser.add_option("--hands", hands, "Whose hands play: exact ones, or a person's, which are late and uneven")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Handedness>{{"exact", Handedness::Exact}, {"person", Handedness::Person}}));
    parser.add_option("-j,--jobs", processes, "Processes at a time")->check(CLI::PositiveNumber);
    parser.add_flag("--trace", evidence.trace, "Print each step and each hit");
    parser.add_flag("--shot", evidence.shotOfFailure, "Save the screen at a failure");
    parser.add_flag("--film", evidence.film, "Save a film strip of the run");
    parser.add_flag("--map", evidence.map, "Save a picture of the whole room or level, with the hero's path");
    parser.add_option("--out", evidence.folder, "Where pictures go")->capture_default_str();

    try {
        parser.parse(argc, argv);
        // Has to outlive PlayAll, whose workers still call the trials' map functions.
        Programme programme(SOURCE_ASSETS);
        programme.playedAs = playedAs;
        const std::vector<Trial> trials = OnSeeds(programme.TrialsFor(words), firstSeed, seeds, hands);
        const Tally tally = PlayAll(trials, evidence, {SOURCE_ASSETS, BuiltAssets()}, processes);
        if (trials.size() > 1) fmt::print("{}", CurveOf(trials, tally));
        for (size_t i = 0; i < trials.size(); ++i) {
            // Names carry the seeds but the first.
            if (!tally.isWon[i]) fmt::print("failed: {}{}\n", trials[i].name, trials[i].seed == 1 ? " seed 1" : "");
        }
        // Processor time adds up over the workers, so the speed is that of one core however many
        // jobs ran: 600 s of play for 20 s of work is 30 times real time.
        fmt::print("{} of {} won with {} hands; {:.0f} s of play at {:.0f} times real time on each core\n", tally.won,
                   trials.size(), EnumNames(hands)[static_cast<size_t>(hands)], tally.gameSeconds,
                   tally.gameSeconds / SecondsWorked());
        return tally.won == std::ssize(trials) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0. This handler has to
        // stand before the one for std::exception, from which ParseError derives.
        return parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "prove: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
