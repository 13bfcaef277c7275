#pragma once

#include <string>
#include <vector>

#include "engine/content/Schema.h"
#include "joiner/Room.h"

/// The templates of what the joiner adds to the rooms.
struct LevelParts {
    static void Describe(Schema<LevelParts>& schema);

    std::string level;
    std::string ground;
    std::string terrain;
    std::string checkpoint;
};

/// One closed level of the rooms, from left to right, each entered where the one before is left. There must be at
/// least one. Throws `ContentError`; `row` is where the level is written.
TiledMap JoinRooms(std::vector<Room> rooms, const LevelParts& parts, const Location& row);
