#pragma once

#include "framework/motion/Easing.h"

// How a door's leaf and a prison's bars slide, in the space of their frame.
inline constexpr Vec2 GATE_LOWERED{0, 0.93f};
inline constexpr Vec2 GATE_RAISED{0, 2.84f};
inline const Easing GATE_EASING{0.1f};
