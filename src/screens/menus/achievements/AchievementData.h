#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

template <class T>
class Schema;

/// One achievement. Its `targets` and `rewards` have an entry for each step.
struct AchievementData {
    static void Describe(Schema<AchievementData>& schema);

    int id = 0;
    /// The title's format, where the text table has none.
    std::string title;
    std::vector<int> rewards;
    std::vector<int> targets;
    Sprite icon;
};
