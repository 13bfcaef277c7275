#pragma once

#include <array>

// clang-format off
/// The keys that the game can tell apart. `Back` is Esc and the device's back key.
enum class KeyCode {
    Back, Left, Right, Up, Space, Tab, Enter, Backspace, A, D, H, J, P, R, W, X, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

constexpr auto EnumNames(KeyCode) {
    return std::array{
        "Back", "Left", "Right", "Up", "Space", "Tab", "Enter", "Backspace", "A", "D", "H", "J", "P", "R", "W", "X", "Z",
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    };
}
// clang-format on
