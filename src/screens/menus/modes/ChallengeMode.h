#pragma once

#include <array>

#include "engine/graphics/Sprite.h"
#include "framework/flow/Controller.h"

/// A picture for each challenge mode, by `ChallengeIndex`.
using ChallengeSprites = std::array<Sprite, Controller::levelChallengeUnlock.size()>;

/// A challenge mode's place among those four.
constexpr size_t ChallengeIndex(GameMode mode) {
    return static_cast<size_t>(mode) - 1;
}

/// The main level whose clearing opens a challenge mode.
constexpr int OpeningLevel(GameMode mode) {
    return Controller::levelChallengeUnlock.at(ChallengeIndex(mode)).front();
}
