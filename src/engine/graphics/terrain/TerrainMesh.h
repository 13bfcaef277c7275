#pragma once

#include <vector>

#include "engine/graphics/lines/Ribbon.h"
#include "engine/graphics/terrain/Contour.h"
#include "engine/graphics/terrain/TerrainStyle.h"

/// What a polygon of terrain is drawn as. No texture can repeat, so fill and edge strip are cut wherever their picture
/// begins anew.
class TerrainMesh {
public:
    /// The style must outlive the mesh.
    TerrainMesh(Contour contour, const TerrainStyle& style);

    void DrawFill(DrawList& list) const { list.Mesh(style->fill, fill); }
    /// The outline and the strips, which reach beyond the polygon.
    void DrawRim(DrawList& list) const;

private:
    struct Outline {
        std::vector<Ribbon::Point> path;
        bool isClosed;
    };

    void AddFill(const Contour& contour);
    void AddOutlines(const Contour& contour);
    void AddStrips(const Contour& contour);

    const TerrainStyle* style;
    std::vector<Vertex> fill;
    std::vector<Outline> outlines;
    std::vector<Vertex> strips;
};
