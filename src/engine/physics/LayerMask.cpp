/*
 * Turns layer names into bit masks and answers which layers meet. The collision table is asked for
 * by name from the cache in `Assets`, with `LoadCollisionTable` to fill it.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/content/Assets.h"
#include "engine/content/Layers.h"

namespace {

using CollisionTable = std::array<LayerMask, LAYER_COUNT>;

CollisionTable LoadCollisionTable() {
    const Value file = Assets::Get().LoadYaml("tables/layers.yaml");
    CollisionTable table;
    for (const Value& row : file.At("meets").Entries()) {
        const int layer = LayerNamed(row.key, row.where);
        const auto met = Reader{row}.As<LayerMask>();
        // A row of `all` has all 32 bits set, so the loop picks out just the layers that the table
        // has room for.
        for (int other = 0; other < LAYER_COUNT; ++other) {
            if (!met.Has(other)) continue;
            table[layer].Add(other);
            // One row serves both sides: if layer 2 lists 5, then 5 meets 2 as well.
            table[other].Add(layer);
        }
    }
    return table;
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.Add(LayerNamed(name));
    return mask;
}

LayerMask LayerMask::MeetingLayer(int layer) {
    return Assets::Get().Cached<CollisionTable>("collision table", LoadCollisionTable)[layer];
}

void Read(const Reader& reader, LayerMask& result) {
    result = {};
    for (const std::string& name : reader.As<std::vector<std::string>>()) {
        // Names add up, and an empty list leaves a mask that holds no layer.
        result.bits |= name == "all" ? ALL_LAYERS.bits : 1u << LayerNamed(name, reader.value.where);
    }
}
