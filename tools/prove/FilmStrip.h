#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/Bitmap.h"

/// Small pictures of the screen at even times, however long the run turns out to be, and of the second before each
/// hit, to tell whether a player could have seen it coming.
class FilmStrip {
public:
    /// Once a frame.
    void Look();
    /// At a hit on the hero, after `Look` in that frame.
    void Hit();
    /// The pictures in rows.
    Bitmap Sheet() const;
    /// A row for each hit, from most of a second before it to the moment it lands; empty if nothing hit him.
    Bitmap HitSheet() const;
    bool HasHits() const { return !hits.empty(); }

private:
    std::vector<Bitmap> pictures;
    std::deque<Bitmap> glances;
    std::vector<Bitmap> hits;
    /// Frames between the film's pictures: a multiple of those between glances.
    int interval = 20;
    int frames = 0;
};
