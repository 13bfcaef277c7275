#pragma once

#include "engine/core/Math.h"

/// The surface the game is shown on, in pixels with the origin at the bottom left. Whoever runs the game keeps it up to
/// date.
struct Screen {
    /// The size that the interface is laid out for.
    static constexpr Vec2 REFERENCE_SIZE{1280, 720};

    /// Sets the size, with all of the screen safe.
    static void Resize(int width, int height) {
        size = {static_cast<float>(width), static_cast<float>(height)};
        safeArea = {{}, size};
    }

    static float Aspect() { return size.x / size.y; }

    static inline Vec2 size = REFERENCE_SIZE;
    /// The part that no notch or system bar covers.
    static inline Rect safeArea{{}, REFERENCE_SIZE};
};
