#pragma once

#include "engine/scene/Component.h"

/// Advances the achievements by what happens in the game.
class AchievementTracker : public Component {
    void OnCreate() override;
};
