/*
 * Writes a map as Tiled's XML. WriteMap sets up the root and then descends through the layers,
 * with groups inside groups, down to the objects and their properties. Lengths become pixels on
 * the way, and since y points up in the game and down in Tiled, heights and angles change their
 * sign. Map, layers, objects and properties also carry the file and line they came from.
 */
#include "joiner/MapWriter.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/content/tiled/TiledMap.h"

namespace {

void Set(pugi::xml_node element, const char* attribute, const std::string& text) {
    // An empty text leaves the attribute out. Nothing is replaced, so each attribute may be set
    // only once per element.
    if (!text.empty()) element.append_attribute(attribute) = text.c_str();
}

std::string Pixels(float units) {
    return Rounded(units * TiledMap::PIXELS_PER_UNIT, 2);
}

void WriteSource(pugi::xml_node element, const Location& where) {
    // The file is dereferenced, so every location that gets this far must have one.
    Set(element, "fromfile", *where.file);
    Set(element, "fromline", std::to_string(where.line));
}

void WriteProperties(pugi::xml_node owner, const MapProperties& properties) {
    if (properties.empty()) return;
    pugi::xml_node list = owner.append_child("properties");
    for (const MapProperty& property : properties) {
        const pugi::xml_node element = list.append_child("property");
        Set(element, "name", property.name);
        WriteSource(element, property.where);
        // The value is the text of the element and not an attribute, so a text of many lines, such
        // as a route, keeps them.
        element.text() = property.text.c_str();
    }
}

/// What objects and layers have in common.
template <class Piece>
pugi::xml_node WritePiece(pugi::xml_node parent, const char* kind, const Piece& piece) {
    const pugi::xml_node element = parent.append_child(kind);
    Set(element, "name", piece.name);
    // Only hidden pieces are marked, as Tiled takes the rest for visible.
    if (!piece.visible) Set(element, "visible", "0");
    WriteProperties(element, piece.properties);
    return element;
}

std::string PointList(const std::vector<Vec2>& points) {
    std::string list;
    // The points stay relative to the object's position. At 10 pixels per unit, (1.25, 2.25) would
    // become "12.5,-22.5".
    for (const Vec2 point : points) list += (list.empty() ? "" : " ") + Pixels(point.x) + "," + Pixels(-point.y);
    return list;
}

void WriteObject(pugi::xml_node layer, const MapObject& object) {
    using enum MapObject::Shape;
    pugi::xml_node element = WritePiece(layer, "object", object);
    // Tiled places a rectangle by a corner and turns it around that corner, so the first corner is
    // written after rotation. Other shapes use their position.
    const Vec2 pivot = object.shape == Rectangle ? object.WorldPoints().front() : object.position;
    Set(element, "id", std::to_string(object.id));
    Set(element, "type", object.type);
    Set(element, "x", Pixels(pivot.x));
    Set(element, "y", Pixels(-pivot.y));
    // Turning y over also reverses the sense of rotation: 30 degrees become -30.
    if (object.rotation != 0) Set(element, "rotation", Rounded(-object.rotation, 3));
    if (object.shape == Rectangle) {
        Set(element, "width", Pixels(object.size.x));
        Set(element, "height", Pixels(object.size.y));
    } else if (object.shape != Point) {
        Set(element.append_child(object.shape == Polygon ? "polygon" : "polyline"), "points", PointList(object.points));
    }
    WriteSource(element, object.where);
}

void WriteLayers(pugi::xml_node parent, const std::vector<MapLayer>& layers) {
    for (const MapLayer& layer : layers) {
        // A layer with layers inside becomes a group, and one without them an object layer, even
        // if it is empty.
        const pugi::xml_node element = WritePiece(parent, layer.layers.empty() ? "objectgroup" : "group", layer);
        WriteSource(element, layer.where);
        for (const MapObject& object : layer.objects) WriteObject(element, object);
        WriteLayers(element, layer.layers);
    }
}

}  // namespace

std::string WriteMap(const TiledMap& map) {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("map");
    Set(root, "orientation", "orthogonal");
    Set(root, "infinite", "1");
    // One tile is one unit of the game.
    Set(root, "tilewidth", Pixels(1));
    Set(root, "tileheight", Pixels(1));
    WriteSource(root, map.where);
    WriteProperties(root, map.properties);
    WriteLayers(root, map.layers);

    std::ostringstream text;
    document.save(text, " ");
    return std::move(text).str();
}

std::string Rounded(float number, int decimals) {
    // Computed as double, so that the shortest form is printed: 0.1f gives 0.1 and not
    // 0.10000000149. Halves are rounded away from zero, so -0.125 with two decimals becomes -0.13.
    const double factor = std::pow(10, decimals);
    // Adding zero turns -0 into 0.
    return fmt::format("{}", std::round(number * factor) / factor + 0.0);
}
