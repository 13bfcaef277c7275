#pragma once

#include "engine/core/Math.h"

class AudioSource;

/// Keeps the looping sound of something that rolls or scrapes along in step with it: it plays while the thing moves
/// sideways faster than a crawl, and never while sound effects are off. `isPlaying` is where its state is kept.
void FollowRolling(AudioSource& sound, bool& isPlaying, Vec2 velocity);
