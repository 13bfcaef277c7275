#pragma once

#include "engine/core/Math.h"

class PlayerController;

/// The nearest hero whose body reaches into the circle, or null.
PlayerController* FindHero(Vec2 centre, float radius);

/// Pushes a hero up by `push.y`, and by `push.x` away from `source`.
void ThrowAway(PlayerController& hero, Vec2 source, Vec2 push);

/// Where the next hazard from above comes down, from high over the arena. One that `seeksHero` nearly always does so
/// where the selected hero stands.
Vec2 PickDropPoint(bool seeksHero);
