#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/Math.h"

/// A seeded stream of numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0) : state(seed) {}

    /// From 0 up to, but without, 1.
    float Value();
    /// From `low` up to, but without, `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// Between two limits, in either order.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InUnitCircle();

    /// An element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    /// The elements of a vector in a random order.
    template <class List>
    List Shuffled(List remaining) {
        List drawn;
        while (!remaining.empty()) {
            const auto next = remaining.begin() + Range(0, static_cast<int>(remaining.size()));
            drawn.push_back(*next);
            remaining.erase(next);
        }
        return drawn;
    }

private:
    uint64_t Next();

    uint64_t state;
};

/// The stream that decides what happens in the game.
RandomStream& Random();
/// The stream for what is only seen or heard, so that a change to an effect never changes a fight.
RandomStream& CosmeticRandom();
void SeedRandom(uint64_t seed);
