#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/tiled/TiledMap.h"

/// A piece of a level, as its map in `assets/rooms/` has it. docs/levels.md says what that must hold.
struct Room {
    /// Throws `ContentError`.
    static Room Load(const std::filesystem::path& file);

    Vec2 WayIn() const { return floor.front(); }
    Vec2 WayOut() const { return floor.back(); }

    void MoveBy(Vec2 offset);
    /// Numbers all objects from `nextId` on, which it advances, and rewrites the references to them.
    void Renumber(int& nextId);

    std::string name;
    std::vector<Vec2> floor;
    /// From left to right; empty under an open sky.
    std::vector<Vec2> ceiling;
    /// The first holds the other pieces of ground.
    std::vector<MapLayer> layers;
    std::string route;
    bool isCentred = false;
    bool wantsCheckpoint = true;
    /// The map's other properties, which go to the level.
    MapProperties properties;
    Location where;
};
