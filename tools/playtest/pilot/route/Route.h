#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Pilot;
struct TiledMap;

/// The part of a level that steps are written for.
struct RouteRoom {
    /// A place in pixels of the room's own map, in the world.
    Vec2 ToWorld(Vec2 pixel) const;
    Vec2 ToPixel(Vec2 point) const;

    /// The room's group. Empty in a level that is drawn whole.
    std::string name;
    std::string file;
    /// How far the joiner has moved it.
    Vec2 offset;
};

struct RouteStep {
    /// The file, the room and the step, for a person to look up.
    std::string Describe() const;

    RouteRoom room;
    /// From 1 in each room.
    int number = 0;
    std::string text;
    float maxSeconds = 0;
    /// Where a step that flies steers to.
    std::optional<float> flight;
    std::function<void(Pilot&)> play;
};

using Route = std::vector<RouteStep>;

/// Throws `PlaytestError` for a map without a route, and for a line that is no step.
Route ReadRoute(const TiledMap& map);
