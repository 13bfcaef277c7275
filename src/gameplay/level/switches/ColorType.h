#pragma once

#include "engine/core/Enum.h"

/// Pairs a sender with the objects that it drives.
enum class ColorType { Red, Blue, Purple, Green, Yellow, Cyan, Orange };

constexpr auto EnumNames(ColorType) {
    return std::array{"Red", "Blue", "Purple", "Green", "Yellow", "Cyan", "Orange"};
}
