/*
 * Measures loudness one game frame at a time, by running a frame and then mixing its sound.
 */
#include "support/Ear.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/core/Time.h"

std::vector<float> Ear::Levels(float seconds) {
    std::array<float, 2 * OpenAlDevice::LOOPBACK_RATE / Time::FRAME_RATE> samples;
    std::vector<float> levels(std::lround(seconds * Time::FRAME_RATE));
    for (float& level : levels) {
        runFrame();
        device->Mix(samples);
        level = std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) / samples.size());
    }
    return levels;
}

float Ear::Loudest(float seconds) {
    // The time must round to at least one frame, since max needs a range that is not empty.
    return std::ranges::max(Levels(seconds));
}
