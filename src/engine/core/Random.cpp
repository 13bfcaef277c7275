/*
 * Keeps two separate global streams, one for play and one for effects, whose draws all come from
 * `Next`; the same seed and order of calls repeat the same numbers.
 */
#include "engine/core/Random.h"

namespace {

RandomStream gameStream;
RandomStream cosmeticStream;

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float RandomStream::Value() {
    // The 24 bits kept fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

int RandomStream::Range(int low, int high) {
    if (high <= low) return low;
    // Widened first, as the span of two ints can overflow an int.
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

Vec2 RandomStream::InUnitCircle() {
    // Without the root, points would crowd towards the centre.
    const float radius = std::sqrt(Value());
    return Vec2::FromAngle(Range(0.0f, 360.0f)) * radius;
}

RandomStream& Random() {
    return gameStream;
}

RandomStream& CosmeticRandom() {
    return cosmeticStream;
}

void SeedRandom(uint64_t seed) {
    gameStream = RandomStream(seed);
    // The complement always differs from the seed, so the streams start apart.
    cosmeticStream = RandomStream(~seed);
}
