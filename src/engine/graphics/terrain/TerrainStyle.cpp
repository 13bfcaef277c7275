/*
 * Lists the fields a terrain style is loaded from; only the fill has to be given.
 */
#include "engine/graphics/terrain/TerrainStyle.h"

#include "engine/content/Schema.h"

void TerrainStyle::Describe(Schema<TerrainStyle>& schema) {
    schema.Required("fill", &TerrainStyle::fill)
        .Field("edge", &TerrainStyle::edge)
        .Field("outline", &TerrainStyle::outline)
        .Field("outlineWidth", &TerrainStyle::outlineWidth);
}
