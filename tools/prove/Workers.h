#pragma once

#include <span>

#include "prove/Trial.h"

struct Tally {
    int won = 0;
    double gameSeconds = 0;
    /// By trial.
    std::vector<bool> isWon;
    std::vector<Losses> losses;
};

/// Shares the trials out among so many processes, which print each report as it comes. A game is alone in its process,
/// and a crash fails only the trial that it happens in. `assets` are the folders that lie under each trial's map.
Tally PlayAll(std::span<const Trial> trials, const Evidence& evidence, const std::vector<std::filesystem::path>& assets,
              int processes);
