/*
 * Translates a Tiled map into a description shaped like a node in YAML. `DescribeMap` loads the
 * template that frames the map and puts the layers under its first child; `DescribeLayer` descends
 * through nested layers, and `DescribeObject` names an object's template and adds what the map
 * sets. All of them write through `NodeWriter`, where setting a key again replaces its value, so
 * the order of the calls decides which source wins.
 */
#include "engine/content/tiled/MapDescription.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Blueprint.h"
#include "engine/content/Reader.h"
#include "engine/content/tiled/TiledMap.h"

namespace {

/// Takes the place of '#' while a property is parsed, where YAML would see a comment in a reference or a colour.
constexpr char HIDDEN_HASH = '\x7f';

/// The child of a template that takes the points of a polyline.
constexpr std::string_view PATH = "Path";

void RevealHashes(Value& value) {
    std::ranges::replace(value.key, HIDDEN_HASH, '#');
    std::ranges::replace(value.text, HIDDEN_HASH, '#');
    for (Value& item : value.items) RevealHashes(item);
}

Value Parse(const MapProperty& property) {
    std::string yaml = property.text;
    std::ranges::replace(yaml, '#', HIDDEN_HASH);
    Value value = Value::ParseYaml(yaml, property.where);
    RevealHashes(value);
    return value;
}

/// A node's description in the making.
class NodeWriter {
public:
    explicit NodeWriter(const Location& where) : node(Value::Empty(Value::Kind::Map, where)) {}

    void Set(const std::string& key, Value value) { node.Set(key, std::move(value)); }
    void Set(const std::string& key, const std::string& text) { Set(key, Value::OfText(text, node.where)); }
    void Set(const std::string& key, float number) { Set(key, ValueOf(number)); }
    void Set(const std::string& key, Vec2 vector) { Set(key, ValueOf(vector)); }
    void Set(const MapProperty& property) { Set(property.name, Parse(property)); }

    /// Sets a list with what `describe` gives for each element.
    template <class List, class Describe>
    void SetEach(const std::string& key, const List& list, const Describe& describe) {
        Value described = Value::Empty(Value::Kind::List, node.where);
        for (const auto& element : list) described.items.push_back(describe(element));
        Set(key, std::move(described));
    }

    // Writes only what departs from the default, so an unnamed object keeps the name that its
    // template gives.
    void SetBasics(const std::string& name, bool visible) {
        if (!name.empty()) Set("name", name);
        if (!visible) Set("active", "false");
    }

    // fmt writes the shortest text that reads back as the same float, so nothing is lost on the
    // way through text.
    Value ValueOf(float number) const { return Value::OfText(fmt::format("{}", number), node.where); }
    Value ValueOf(Vec2 vector) const {
        return {.kind = Value::Kind::List, .items = {ValueOf(vector.x), ValueOf(vector.y)}, .where = node.where};
    }

    Value node;
};

// The property "scale" replaces the template's scale instead of multiplying it, and "flip" then
// mirrors the outcome: [2, 1] becomes [-2, 1].
Vec2 ScaleOf(const MapObject& object, const Blueprint& base) {
    Vec2 scale = base.scale;
    if (const MapProperty* given = FindProperty(object.properties, "scale")) Read({Parse(*given)}, scale);
    const MapProperty* flip = FindProperty(object.properties, "flip");
    if (flip && Reader{Parse(*flip)}.As<bool>()) scale.x = -scale.x;
    return scale;
}

// Writes the points as child nodes, under the template's "Path" child if it has one, which is
// switched on as well. A template without children takes them directly; one with other children
// only is an error.
void DescribePath(NodeWriter& writer, const MapObject& object, const Blueprint& base, const Affine& unscale) {
    std::string holder;
    if (std::ranges::count(base.children, PATH, &Blueprint::name) > 0) {
        holder = fmt::format("{}/", PATH);
        writer.Set(holder + "active", "true");
    } else if (!base.children.empty()) {
        writer.node.Fail(fmt::format("\"{}\" follows no path", object.type));
    }
    writer.SetEach(holder + "children", object.points, [&](Vec2 point) {
        NodeWriter marker(object.where);
        marker.Set("name", "Point");
        marker.Set("position", unscale.Point(point));
        return marker.node;
    });
}

/// The shape ends up as it is drawn in the map, whatever the object's scale.
void DescribeShape(NodeWriter& writer, const MapObject& object, const Blueprint& base, Vec2 scale) {
    using enum MapObject::Shape;
    // What is drawn will sit inside the scaled node, so the scale is divided out beforehand: at
    // scale [2, 1] a point at [64, 32] is written as [32, 32]. Rotation is left at 0 here, so it
    // still turns the shape.
    const Affine unscale = Affine::From({}, 0, scale).Inverse();
    if (object.shape == Polyline) {
        DescribePath(writer, object, base, unscale);
    } else if (object.shape == Rectangle && base.exposed.contains("size")) {
        const Vec2 size = unscale.Direction(object.size);
        // A flipped object has a negative x scale, which would make the width negative: 64 at
        // scale -2 gives -32, written as 32.
        writer.Set("size", Vec2{std::abs(size.x), std::abs(size.y)});
    } else if (object.shape != Point && base.exposed.contains("points")) {
        writer.SetEach("points", object.points, [&](Vec2 point) { return writer.ValueOf(unscale.Point(point)); });
    } else if (object.shape != Point) {
        writer.node.Fail(
            fmt::format("the type \"{}\" takes no {}", object.type, object.shape == Rectangle ? "size" : "outline"));
    }
}

Value DescribeObject(const MapObject& object) {
    NodeWriter writer(object.where);
    // Without a type the base is a default blueprint: no rotation, a scale of 1, no children and
    // nothing exposed. Such an object can be a point or a polyline, but any other shape fails.
    const Blueprint::Shared base =
        object.type.empty() ? std::make_shared<Blueprint>() : Blueprint::LoadTemplate(object.type, object.where);
    const Vec2 scale = ScaleOf(object, *base);

    if (!object.type.empty()) writer.Set("template", object.type);
    if (object.id != 0) writer.Set("id", std::to_string(object.id));
    writer.SetBasics(object.name, object.visible);
    writer.Set("position", object.position);
    // Added to the template's rotation, since this entry replaces it: 90 in the template and 45 in
    // the map give 135. The position, in contrast, is the object's alone.
    writer.Set("rotation", base->rotation + object.rotation);
    DescribeShape(writer, object, *base, scale);
    // Properties come after the basics and the shape, so one with the same key wins. "flip" is no
    // field of a node and is already part of `scale`.
    for (const MapProperty& property : object.properties) {
        if (property.name != "flip") writer.Set(property);
    }
    // Comes last to replace the entry that a "scale" property has just written, which lacks the
    // flip.
    writer.Set("scale", scale);
    return std::move(writer.node);
}

Value DescribeLayer(const MapLayer& layer) {
    NodeWriter writer(layer.where);
    writer.SetBasics(layer.name, layer.visible);
    for (const MapProperty& property : layer.properties) writer.Set(property);
    if (!layer.objects.empty()) writer.SetEach("children", layer.objects, DescribeObject);
    if (!layer.layers.empty()) writer.SetEach("children", layer.layers, DescribeLayer);
    return std::move(writer.node);
}

}  // namespace

Value DescribeMap(const TiledMap& map) {
    const MapProperty* frame = FindProperty(map.properties, "template");
    if (!frame) throw ContentError(map.where, "the map lacks the property \"template\"");
    const Blueprint::Shared base = Blueprint::LoadTemplate(Parse(*frame).Text(), frame->where);
    if (base->children.empty()) throw ContentError(frame->where, "the template has no child to hold the map's layers");

    NodeWriter writer(map.where);
    writer.Set(*frame);
    // If the first child is called "Grid", the layers go to the key "Grid/children".
    writer.SetEach(base->children.front()->name + "/children", map.layers, DescribeLayer);
    for (const MapProperty& property : map.properties) {
        // A map property is passed on if its name holds a "." or "/", like "Grid/Label.text", or
        // is exposed by the template. Others are dropped without an error.
        const bool setsField = property.name.find_first_of("./") != std::string::npos;
        if (setsField || base->exposed.contains(property.name)) writer.Set(property);
    }
    return std::move(writer.node);
}
