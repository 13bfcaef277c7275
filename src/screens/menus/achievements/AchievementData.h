#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Sprite.h"

template <class T>
class Schema;

/// One achievement. Its `targets` and `rewards` have an entry for each step.
struct AchievementData {
    static constexpr int STEPS = 10;

    static void Describe(Schema<AchievementData>& schema);

    /// What a step with that target asks for, in the player's language.
    std::string Title(const std::string& target) const;
    /// Whether the saved progress meets the next step's target.
    bool CanClaim() const;

    int id = 0;
    /// The title's format, where the text table has none.
    std::string title;
    std::vector<int> rewards;
    std::vector<int> targets;
    Sprite icon;
};
