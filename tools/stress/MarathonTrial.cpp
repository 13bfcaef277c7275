#include <fmt/core.h>
#include <malloc.h>

#include "framework/flow/GameController.h"
#include "stress/Player.h"
#include "stress/Trials.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// Pools and caches fill as new content is met, so the same levels are played in laps, and the last lap may add little.
constexpr int LAPS = 4;
/// The offers on the home screen alone make the live nodes differ by a few in a hundred.
constexpr double MAX_GROWTH = 1.08;
constexpr float SECONDS_PER_LEVEL = 300;
/// Long enough for every effect to end.
constexpr float RESTING_SECONDS = 10;

double HeapKiB() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1024;
#else
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024;
#endif
}

void CountNodes(const Node& node, Figures& census) {
    ++census["nodes"];
    census["live nodes"] += node.IsLive();
    for (const Node& child : node.Children()) CountNodes(child, census);
}

void PlayLap(Player& player, int levels, Figures& figures) {
    bool isUp = false;
    for (int number = 1; number <= levels; ++number) {
        if (!isUp || GameController::Instance->currentLevel != number) player.Enter({GameMode::Block, number});
        const bool isWon = player.TryToWin(SECONDS_PER_LEVEL);
        player.Draw();
        isUp = isWon && player.GoOn();
        ++figures["levels played"];
        figures["levels won"] += isWon;
    }
    player.GoHome();
    player.Wait(RESTING_SECONDS);
}

void RunMarathon(int levels, uint64_t seed, Figures& figures) {
    Player player(seed);
    player.Launch();
    std::array<Figures, LAPS> censuses;
    for (int lap = 0; lap < LAPS; ++lap) {
        PlayLap(player, std::max(levels / LAPS, 1), figures);
        censuses[lap]["heap KiB"] = HeapKiB();
        CountNodes(World::Get().Root(), censuses[lap]);
        for (const auto& [name, count] : censuses[lap]) figures[fmt::format("{} after lap {}", name, lap + 1)] = count;
    }
    for (const auto& [name, count] : censuses.back()) {
        if (count > censuses[LAPS - 2][name] * MAX_GROWTH) throw PlaytestError(name + " did not level off");
    }
}

}  // namespace

std::vector<Case> MarathonCases(int size, uint64_t seed) {
    return {{fmt::format("{} levels", size), std::bind_front(RunMarathon, size, seed), 60 + 30 * size}};
}
