#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// The nearest `int`: a total stops at the limit instead of wrapping.
constexpr int Saturated(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturated(int64_t{a} + b);
}
