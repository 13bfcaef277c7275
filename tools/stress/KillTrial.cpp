/*
 * Checks that a SIGKILL at a random moment loses no finished write. A forked child plays on the
 * data folder and notes in shared memory the digest of the values before and after each change
 * goes through, until a timer kills it. The parent then digests a copy of the store and expects
 * one of the two noted states. The next kill starts from whatever this one has left.
 */
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "stress/Player.h"
#include "stress/Saves.h"
#include "stress/Trials.h"

namespace {

/// So many kills follow one another on the same store.
constexpr int KILLS_PER_CASE = 10;
constexpr int MAX_WRITES = 20;
constexpr int NANOSECONDS_PER_WRITE = 50'000;
constexpr int NANOSECONDS_OF_PLAY = 20'000'000;

const std::filesystem::path STORE_FILE = std::filesystem::path(DATA_FOLDER) / "progress.db";

// The order of the entries counts, and an empty store gives 0. Both sides are forks of one
// program, so `std::hash` agrees between them.
size_t Digest(const PrefValues& values) {
    size_t digest = 0;
    for (const auto& [key, value] : values) {
        digest = (digest * 31 + std::hash<std::string>()(key)) * 31 + std::hash<PrefValue>()(value);
    }
    return digest;
}

/// Digests of what the store must hold, in memory that outlives the killed process.
struct Testament {
    /// After the last write that has returned.
    std::atomic<size_t> written;
    /// After the one that is under way, which may have got through or not.
    std::atomic<size_t> writing;
};

// The kernel sends the signal, wherever the process is by then. The delay must be from 1 to
// 999,999,999, since zero would leave the timer unarmed.
void KillIn(int nanoseconds) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec delay{.it_value = {0, nanoseconds}};
    timer_t timer{};
    timer_create(CLOCK_MONOTONIC, &event, &timer);
    timer_settime(timer, 0, &delay, nullptr);
}

/// The real store, which notes each change in the testament and may set off the kill during one.
class WitnessedStore : public PrefStore {
public:
    WitnessedStore(Testament& testament, RandomStream& dice) : testament(testament), dice(dice) {}

    PrefValues ReadAll() override { return values = store.ReadAll(); }
    void Write(std::string_view key, const PrefValue& value) override {
        // The copy changes first, because the digest noted ahead of the write must be that of the
        // state after it.
        values[std::string(key)] = value;
        Witness([&] { store.Write(key, value); });
    }
    void Erase(std::string_view key) override {
        values.erase(std::string(key));
        Witness([&] { store.Erase(key); });
    }
    void EraseAll() override {
        values.clear();
        Witness([&] { store.EraseAll(); });
    }

private:
    void Witness(const std::function<void()>& change) {
        // The order matters: until the last line has run, the store may hold the old state or the
        // new one, and the testament has the digests of both.
        testament.writing = Digest(values);
        if (--writesLeft == 0) KillIn(dice.Range(1, NANOSECONDS_PER_WRITE));
        change();
        testament.written = testament.writing.load();
    }

    Testament& testament;
    RandomStream& dice;
    int writesLeft = dice.Range(1, MAX_WRITES);
    SqliteStore store{STORE_FILE};
    PrefValues values;
};

// An exception ends the process by another signal than SIGKILL, which the parent reports, and
// cannot unwind into the parent's loop. The timer set here covers a game that makes too few writes
// to set off the store's own.
[[noreturn]] void PlayUntilKilled(Testament& testament, uint64_t seed) noexcept {
    Player player(seed);
    WitnessedStore store(testament, player.dice);
    const Prefs prefs(store);
    player.Launch();
    player.Monkey(player.dice.Range(0.0f, 30.0f));
    KillIn(player.dice.Range(1, NANOSECONDS_OF_PLAY));
    while (true) player.Monkey(1);
}

/// Reads a copy, so that the next launch finds the store as the kill has left it.
size_t DigestOfStore() {
    std::filesystem::remove_all("copy");
    std::filesystem::copy(DATA_FOLDER, "copy");
    const DataFolder copy("copy");
    if (std::filesystem::exists("copy/progress.db.unreadable-1")) throw PlaytestError("the store did not open");
    return Digest(Prefs::All());
}

void KillRepeatedly(int kills, uint64_t seed, Figures& figures) {
    void* memory = mmap(nullptr, sizeof(Testament), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("cannot share memory");
    Testament& testament = *new (memory) Testament;
    {
        const DataFolder data(DATA_FOLDER);
        WriteSave(seed % 2 ? Save::MidGame : Save::New);
    }
    for (int kill = 0; kill < kills; ++kill) {
        // A child killed before its first change must leave the store just as it is now.
        testament.written = testament.writing = DigestOfStore();
        // Seed 7 gives its kills the seeds 70 to 79, so neighbouring cases share none.
        if (fork() == 0) PlayUntilKilled(testament, seed * KILLS_PER_CASE + kill);
        int status = 0;
        wait(&status);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw PlaytestError("the game ended before the kill");

        const size_t stored = DigestOfStore();
        if (stored != testament.written && stored != testament.writing) throw PlaytestError("a write was lost");
        ++figures["kills"];
        // Equal digests mean that the kill fell outside a change, or that the change kept the
        // values as they were.
        figures["kills within a write that changes a value"] += testament.written != testament.writing;
    }
}

}  // namespace

std::vector<Case> KillCases(int size, uint64_t seed) {
    std::vector<Case> cases;
    // A size of 25 makes cases of 10, 10 and 5 kills.
    for (int left = size; left > 0; left -= KILLS_PER_CASE, ++seed) {
        cases.push_back({fmt::format("seed {}", seed),
                         [=](Figures& figures) { KillRepeatedly(std::min(left, KILLS_PER_CASE), seed, figures); }});
    }
    return cases;
}
