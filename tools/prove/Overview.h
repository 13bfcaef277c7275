#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Bitmap.h"

class PlayerController;
class Playtest;

/// A picture of a whole room or level, with the heroes' paths on it.
class Overview {
public:
    /// Once a frame.
    void Follow(const PlayerController& hero);
    void MarkStep(Vec2 feet) { steps.push_back(feet); }
    void MarkHit(Vec2 feet) { hits.push_back(feet); }

    /// Shows one room of the running level, or all for an empty name. The game is of no more use afterwards.
    Bitmap Draw(Playtest& game, std::string_view room) const;

private:
    /// By the hero's id.
    std::map<int, std::vector<Vec2>> paths;
    std::vector<Vec2> steps;
    std::vector<Vec2> hits;
};
