/*
 * Plays trials in forked processes that draw their work from one shared table. The parent maps the
 * table, with an entry for each trial, before it forks; workers claim entries, play them and write
 * back the results, while the parent waits for processes to end. When one dies with a claimed
 * entry unfinished, that trial is reported as failed and a replacement is forked. At last the
 * parent adds up the table.
 */
#include "prove/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "app/AllClasses.h"
#include "engine/content/Assets.h"
#include "platform/device/Folders.h"

namespace fs = std::filesystem;

namespace {

/// What is known of a trial, in memory that all processes share.
struct Entry {
    /// The process that has taken it on.
    std::atomic<pid_t> player = 0;
    bool isOver = false;
    bool isWon = false;
    float gameSeconds = 0;
    Losses losses;
};

std::span<Entry> ShareEntries(size_t count) {
    void* memory = mmap(nullptr, count * sizeof(Entry), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    return {new (memory) Entry[count], count};
}

void Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    // Leaves nothing in the buffer that a later fork would copy and print twice, or that a crash
    // would lose.
    std::fflush(stdout);
}

void Work(std::span<const Trial> trials, const Evidence& evidence, std::vector<fs::path> folders,
          std::span<Entry> entries) {
    const TemporaryFolder overlay;
    folders.insert(folders.begin(), overlay.Path());
    Assets assets(folders, AllClasses());
    for (size_t i = 0; i < trials.size(); ++i) {
        Entry& entry = entries[i];
        // Claims the entry only if its player is still 0, so two workers cannot take the same
        // trial.
        if (pid_t nobody = 0; !entry.player.compare_exchange_strong(nobody, getpid())) continue;
        const Outcome outcome = Play(trials[i], evidence, overlay.Path());
        Print(outcome.report);
        entry.isWon = outcome.isWon;
        entry.gameSeconds = outcome.gameSeconds;
        entry.losses = outcome.losses;
        // Comes after the results, since the parent takes a claimed entry without it for a crash.
        entry.isOver = true;
    }
}

}  // namespace

Tally PlayAll(std::span<const Trial> trials, const Evidence& evidence, const std::vector<fs::path>& assets,
              int processes) {
    const std::span<Entry> entries = ShareEntries(trials.size());
    const auto hire = [&] {
        if (fork() != 0) return;
        Work(trials, evidence, assets, entries);
        std::exit(EXIT_SUCCESS);
    };
    for (int i = 0; i < std::min(processes, static_cast<int>(trials.size())); ++i) hire();

    for (pid_t ended = wait(nullptr); ended > 0; ended = wait(nullptr)) {
        for (size_t i = 0; i < trials.size(); ++i) {
            // A worker that ended normally has left no entry unfinished, so nothing matches and
            // nobody is hired.
            if (entries[i].player != ended || std::exchange(entries[i].isOver, true)) continue;
            Print("FAILED " + trials[i].name + "\n  the game has crashed\n");
            hire();
        }
    }
    Tally tally;
    for (const Entry& entry : entries) {
        tally.won += entry.isWon;
        tally.gameSeconds += entry.gameSeconds;
        tally.isWon.push_back(entry.isWon);
        tally.losses.push_back(entry.losses);
    }
    return tally;
}
