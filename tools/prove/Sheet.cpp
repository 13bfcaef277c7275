/*
 * Copies pictures row by row into a grid, with a gutter to the right of and below each one.
 */
#include "prove/Sheet.h"

#include <algorithm>

Bitmap SheetOf(std::span<const Bitmap> pictures, int columns, int gutter) {
    if (pictures.empty()) return {1, 1};
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width + gutter;
    const int height = pictures.front().height + gutter;
    // Rounds the number of rows up: 7 pictures in 3 columns need (7 + 2) / 3 = 3.
    Bitmap sheet(std::min(columns, count) * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < pictures[i].height; ++y) {
            std::copy_n(pictures[i].Row(y), pictures[i].width,
                        sheet.Row(i / columns * height + y) + i % columns * width);
        }
    }
    return sheet;
}
