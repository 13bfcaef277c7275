#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

enum class Save { New, MidGame, AllCleared };

constexpr auto EnumNames(Save) {
    return std::array{"new", "mid-game", "all-cleared"};
}

/// Writes the progress of a player who has got that far.
void WriteSave(Save save);

/// Every key that the game saves or reads. In a key, `#` stands for a number and `@` for a game mode.
const std::vector<std::string>& SavedKeys();
/// The keys that one of those stands for, with all the numbers that play is likely to meet.
std::vector<std::string> Expand(const std::string& key);
/// Whether `SavedKeys` covers a key.
bool IsKnownKey(const std::string& key);
