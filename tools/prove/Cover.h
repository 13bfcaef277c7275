#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What the HUD and the on-screen controls cover of the world on a screen of some shape, around the camera as it
/// stands. It is measured from their rectangles, as the game lays them out for that shape.
class Cover {
public:
    struct Shape {
        const char* name;
        /// The size of the interface on such a screen.
        Vec2 canvas;
    };
    static constexpr std::array SHAPES{Shape{"16:9", {1280, 720}}, Shape{"4:3", {1280, 960}}};

    struct Part {
        std::string name;
        Rect area;
    };

    /// Lays the interface out for the shape, measures it, and puts it back as it was. Nothing for a level without a
    /// HUD.
    explicit Cover(const Shape& shape);

    /// The parts behind which at least half of what is on the screen of an area of the world lies. Empty while it is
    /// in plain sight, or not on the screen at all.
    std::vector<std::string> Hiding(const Rect& area) const;

    /// The part of the world that the screen shows.
    Rect view;
    std::vector<Part> parts;
};
