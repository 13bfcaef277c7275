#pragma once

#include "engine/core/Enum.h"

/// `Block` is the main mode; the next four are the challenge modes. The names are part of saved keys and level paths.
enum class GameMode { Block, Dungeon, Dig, Tower, Goblin, Sword, IQ };

constexpr auto EnumNames(GameMode) {
    return std::array{"Block", "Dungeon", "Dig", "Tower", "Goblin", "Sword", "IQ"};
}
