#pragma once

#include "engine/graphics/Sprite.h"

template <class T>
class Schema;

/// How terrain looks. As a field it is the name of a table, like `terrain/meadow`.
struct TerrainStyle {
    static void Describe(Schema<TerrainStyle>& schema);

    /// Repeats in both directions, lined up across all shapes.
    Sprite fill;
    /// Repeats along the edges that face up, with its pivot's height on the edge. May be empty.
    Sprite edge;
    Color outline{0.17f, 0.11f, 0.18f};
    float outlineWidth = 0.045f;
};
