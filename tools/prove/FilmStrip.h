#pragma once

#include <vector>

#include "engine/graphics/Bitmap.h"

/// Small pictures of the screen at even times, however long the run turns out to be.
class FilmStrip {
public:
    /// Once a frame.
    void Look();
    /// The pictures in rows.
    Bitmap Sheet() const;

private:
    std::vector<Bitmap> pictures;
    int interval = 20;
    int frames = 0;
};
