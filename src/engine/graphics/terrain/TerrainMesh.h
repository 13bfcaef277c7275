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

    std::vector<Vertex> FillOf(const Contour& contour) const;
    void AddOutlines(const Contour& contour);
    std::vector<Vertex> StripsOf(const Contour& contour) const;

    const TerrainStyle* style;
    BlockMesh fill;
    std::vector<Outline> outlines;
    BlockMesh strips;
};
