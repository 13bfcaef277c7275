#pragma once

#include <optional>

#include "engine/core/Math.h"

class PlayerController;

/// The nearest hero whose body reaches into the circle, or null.
PlayerController* FindHero(Vec2 centre, float radius);

/// Pushes a hero up by `push.y`, and by `push.x` away from `source`.
void ThrowAway(PlayerController& hero, Vec2 source, Vec2 push);

/// The band of heights from which hazards come down over the arena.
inline constexpr int LOWEST_DROP = 15;
inline constexpr int HIGHEST_DROP = 18;

/// Where the next hazard from above comes down, from a random height of the band. One that `seeksHero` nearly always
/// does so where the selected hero stands; one that does not comes from `strayHeight`, if that is given.
Vec2 PickDropPoint(bool seeksHero, std::optional<float> strayHeight = std::nullopt);
