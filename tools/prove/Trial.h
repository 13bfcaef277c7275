#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/flow/GameMode.h"
#include "playtest/pilot/Hands.h"

/// One play of one map, by its route.
struct Trial {
    /// For the report, and for the names of pictures.
    std::string name;
    /// The level that it is played as. That decides the chapter's look, the sword, and whether hearts may be lost.
    GameMode mode = GameMode::Block;
    int level = 0;
    /// Makes the text of the map.
    std::function<std::string()> map;
    /// The room that pictures show. Empty for all of the level.
    std::string room;
    /// The places of that room, as it is drawn, where a level may have a checkpoint.
    std::vector<Vec2> restingPlaces;
    uint64_t seed = 1;
    Handedness hands = Handedness::Exact;
};

/// What to show of a trial, beyond its outcome.
struct Evidence {
    bool trace = false;
    bool shotOfFailure = false;
    bool film = false;
    bool map = false;
    std::filesystem::path folder;
};

/// What a run has cost the player.
struct Losses {
    int hp = 0;
    int hearts = 0;
};

struct Outcome {
    bool isWon = false;
    float gameSeconds = 0;
    Losses losses;
    /// Lines of text.
    std::string report;
};

/// Plays it as a player who has come so far, in a fresh install. `overlay` is the topmost of the current assets'
/// folders, and gets the map.
Outcome Play(const Trial& trial, const Evidence& evidence, const std::filesystem::path& overlay);
