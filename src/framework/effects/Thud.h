#pragma once

#include "engine/core/Math.h"

/// The least impulse of a landing that makes a thud, and how far away one is still felt.
inline constexpr float THUD_IMPULSE = 60;
inline constexpr float THUD_RANGE = 10;

/// Something heavy has come down at that point: dust, and a jolt of the screen and the device.
void Thud(Vec2 point);
