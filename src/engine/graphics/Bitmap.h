#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Pixels from the top left, row by row, each 0xAARRGGBB with its colour already multiplied by its alpha.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

    uint32_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint32_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }

    /// Bytes from one row to the next.
    int Pitch() const { return width * static_cast<int>(sizeof(uint32_t)); }

    bool operator==(const Bitmap&) const = default;

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
