#pragma once

#include <optional>

#include "engine/core/Math.h"

class Pilot;
class Thing;

// The steps that leave the hero to platforms, wind and ropes.

void JumpUp(Pilot& pilot);
/// Onto a platform or box, as soon as it comes within a jump.
void Board(Pilot& pilot, const Thing& platform);
/// Steers to `x` without looking, until he is at the height `y` or, without one, has landed.
void Fly(Pilot& pilot, float x, std::optional<float> y);
void Grab(Pilot& pilot, const Thing& handle);
/// Swings until letting go would get him there.
void Swing(Pilot& pilot, Vec2 place);
void Enter(Pilot& pilot, const Thing& portal);
