#pragma once

#include "engine/core/Math.h"

class Input;
union SDL_Event;

/// Passes on what a finger, the mouse or a key did. `windowSize` is in points, as the mouse counts.
void FeedInput(const SDL_Event& event, Vec2 windowSize, Input& input);
