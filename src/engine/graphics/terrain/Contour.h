#pragma once

#include <vector>

#include "engine/core/Math.h"

using Polygon = std::vector<Vec2>;

/// The rim of a polygon of terrain, counter-clockwise, which knows where it lies open to the air.
class Contour {
public:
    struct Corner {
        Vec2 position;
        /// Of the edge from here to the next corner.
        bool isOpen;
    };

    /// An edge is cut, and no longer open, where one of `neighbours` or the polygon itself lies against it.
    Contour(Polygon polygon, std::vector<Polygon> neighbours);

    /// Rounds the outer corners between open edges.
    void Round();

    int Count() const { return static_cast<int>(corners.size()); }
    /// Counts on around the rim, in both directions.
    const Corner& At(int index) const { return corners[(index % Count() + Count()) % Count()]; }
    Vec2 EdgeAt(int index) const { return At(index + 1).position - At(index).position; }
    /// Whether a point lies in the polygon or in one of its neighbours.
    bool IsSolidAt(Vec2 point) const;

private:
    void AddEdge(Vec2 from, Vec2 to);

    std::vector<Polygon> solids;
    std::vector<Corner> corners;
};
