#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Value.h"
#include "engine/core/Math.h"

/// A custom property. Whatever its type in the editor, its text is YAML in which `#12` stands for the object of id 12.
struct MapProperty {
    std::string name;
    std::string text;
    Location where;
};

using MapProperties = std::vector<MapProperty>;

struct MapObject {
    enum class Shape { Point, Rectangle, Polygon, Polyline };

    std::vector<Vec2> WorldPoints() const;

    /// 0 when it has none.
    int id = 0;
    std::string name;
    std::string type;
    Shape shape = Shape::Point;
    /// A rectangle's is its centre.
    Vec2 position;
    /// Degrees, counter-clockwise.
    float rotation = 0;
    Vec2 size;
    /// The corners of any shape but a point: from `position`, before the rotation.
    std::vector<Vec2> points;
    bool visible = true;
    MapProperties properties;
    Location where;
};

/// An object layer, which holds objects, or a group, which holds layers.
struct MapLayer {
    std::string name;
    bool visible = true;
    MapProperties properties;
    std::vector<MapObject> objects;
    std::vector<MapLayer> layers;
    Location where;
};

/// A map of the Tiled editor, in world units: the map's pixel (0, 0) is the world's origin, and y is up.
/// The offsets of layers are already added to their objects.
struct TiledMap {
    static constexpr float PIXELS_PER_UNIT = 100;

    /// Throws `ContentError` for a file that is missing or broken, or holds what a level cannot.
    static TiledMap Load(const std::filesystem::path& file);
    /// The map of a level like "Block/Level 12", from the assets.
    static TiledMap OfLevel(std::string_view name, const Location& askedAt = {});

    MapProperties properties;
    std::vector<MapLayer> layers;
    Location where;
};

const MapProperty* FindProperty(const MapProperties& properties, std::string_view name);

/// Visits every layer at any depth, each before those inside it.
template <class Layers, class Visit>
void ForEachLayer(Layers& layers, const Visit& visit) {
    for (auto& layer : layers) {
        visit(layer);
        ForEachLayer(layer.layers, visit);
    }
}

template <class Layers, class Visit>
void ForEachObject(Layers& layers, const Visit& visit) {
    ForEachLayer(layers, [&](auto& layer) {
        for (auto& object : layer.objects) visit(object);
    });
}
