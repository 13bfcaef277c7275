/*
 * Finds the number of a layer by its name. The table is read from YAML through the asset cache,
 * and each number is checked against `LAYER_COUNT` while loading.
 */
#include "engine/content/Layers.h"

#include "engine/content/Assets.h"

namespace {

using LayerNumbers = std::map<std::string, int, std::less<>>;

LayerNumbers LoadLayerNumbers() {
    const Value table = Assets::Get().LoadYaml("tables/layers.yaml");
    LayerNumbers numbers;
    for (const Value& layer : table.At("numbers").Entries()) {
        const int number = numbers[layer.key] = Reader{layer}.As<int>();
        if (number < 0 || number >= LAYER_COUNT) layer.Fail("a layer's number is from 0 to 31");
    }
    return numbers;
}

}  // namespace

int LayerNamed(std::string_view name) {
    return LayerNamed(name, {});
}

// The location only serves the error; the overload without one fails with no file or line.
int LayerNamed(std::string_view name, const Location& askedAt) {
    const auto& numbers = Assets::Get().Cached<LayerNumbers>("layer numbers", LoadLayerNumbers);
    const auto found = numbers.find(name);
    if (found == numbers.end()) throw ContentError(askedAt, "unknown layer \"" + std::string(name) + "\"");
    return found->second;
}
