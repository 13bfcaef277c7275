#pragma once

#include <array>

#include "engine/core/Math.h"

// clang-format off
/// A point of a rectangle, one of its edges, a line through its middle, or all of it.
enum class Anchor {
    Centre, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight,
    LeftEdge, RightEdge, TopEdge, BottomEdge, Across, Fill,
};

constexpr auto EnumNames(Anchor) {
    return std::array{
        "centre", "left", "right", "top", "bottom", "top-left", "top-right", "bottom-left", "bottom-right",
        "left-edge", "right-edge", "top-edge", "bottom-edge", "across", "fill",
    };
}

/// The middle of the anchor, from (0, 0) at a rectangle's bottom left to (1, 1) at its top right.
constexpr Vec2 PointOf(Anchor anchor) {
    constexpr Vec2 POINTS[] = {
        {0.5f, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0},
        {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0.5f, 0}, {0.5f, 0.5f}, {0.5f, 0.5f},
    };
    return POINTS[static_cast<size_t>(anchor)];
}
// clang-format on

/// 1 on each axis that the anchor runs along, else 0.
constexpr Vec2 SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::LeftEdge:
        case Anchor::RightEdge: return UP;
        case Anchor::TopEdge:
        case Anchor::BottomEdge:
        case Anchor::Across: return RIGHT;
        case Anchor::Fill: return RIGHT + UP;
        default: return {};
    }
}

/// The bottom left corner of something of that size, when it is pushed against an anchor inside `area`.
constexpr Vec2 AlignedCorner(Vec2 size, const Rect& area, Anchor anchor) {
    return area.min + (area.Size() - size) * PointOf(anchor);
}
