/*
 * Turns the XML of an orthogonal Tiled map into a tree of layers and objects, with pixels that
 * grow downwards converted to world units that grow upwards. Loading builds a `MapReader`, which
 * takes in the whole text and notes where its lines end; `Read` then parses it and descends
 * through the layers, summing their offsets on the way to the objects. Object ids gather during
 * that descent and are checked against the map's own counter after it. Pieces keep the place they
 * were written, and content that a level cannot hold throws a `ContentError` naming such a place.
 */
#include "engine/content/tiled/TiledMap.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/core/Text.h"

namespace {

/// Several times the length of the longest level.
constexpr float FARTHEST_PIXEL = 200'000;

// Only scales and flips, with no shift, so it serves offsets and relative points as well as
// positions: pixel (250, 100) becomes (2.5, -1).
Vec2 ToWorld(Vec2 pixels) {
    return Vec2{pixels.x, -pixels.y} / TiledMap::PIXELS_PER_UNIT;
}

/// The editor writes "#aarrggbb", and content reads "#rrggbbaa".
std::string WithAlphaLast(const std::string& colour) {
    // Nine characters means an alpha is present: "#80ff0000" becomes "#ff000080". Shorter forms
    // such as "#rrggbb", and an empty value, pass unchanged.
    return colour.size() == 9 ? "#" + colour.substr(3) + colour.substr(1, 2) : colour;
}

// Good for one `Read`: `ids` and `hasObjectWithoutId` gather over the whole map and are not reset.
class MapReader {
public:
    explicit MapReader(const std::filesystem::path& path) : file(std::make_shared<std::string>(path.string())) {
        const std::ifstream stream(path);
        if (!stream) throw ContentError({file}, "cannot be read");
        text = (std::ostringstream() << stream.rdbuf()).str();
        // The offsets come out ascending, which the binary search in `At` relies on.
        for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
            lineEnds.push_back(static_cast<ptrdiff_t>(end));
        }
    }

    TiledMap Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        if (!parsed) throw ContentError(At(parsed.offset), parsed.description());
        const pugi::xml_node root = document.document_element();
        if (std::string_view(root.attribute("orientation").value()) != "orthogonal") {
            Fail(root, "expected <map orientation=\"orthogonal\">");
        }
        // Reading the layers fills `ids` and `hasObjectWithoutId`, so the check below has to come
        // after it.
        TiledMap map{ReadProperties(root), ReadLayers(root, {}), Where(root)};

        // The editor numbers objects without an id from there on, even where that gives an id twice.
        if (hasObjectWithoutId && !ids.empty() && root.attribute("nextobjectid").as_int() <= *ids.rbegin()) {
            // The set is ordered, so its last element is the highest id. If that is 12, a
            // nextobjectid of 13 passes, while 12 or a missing one, read as 0, fails.
            Fail(root, fmt::format("the map needs a nextobjectid above {}", *ids.rbegin()));
        }
        return map;
    }

private:
    Location At(ptrdiff_t offset) const {
        return {file, static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1};
    }

    /// A generated map says where each of its pieces was written.
    Location Where(pugi::xml_node element) const {
        const pugi::xml_attribute source = element.attribute("fromfile");
        if (!source) return At(element.offset_debug());
        return {std::make_shared<std::string>(source.value()), element.attribute("fromline").as_int()};
    }

    [[noreturn]] void Fail(pugi::xml_node element, std::string_view message) const {
        throw ContentError(Where(element), message);
    }

    // Text nodes have an empty name, so they match none of the callers' element names and end up
    // here too.
    [[noreturn]] void FailUnusable(pugi::xml_node element) const {
        if (element.type() != pugi::node_element) Fail(element, "stray text");
        Fail(element, fmt::format("a level has no use for <{}> here", element.name()));
    }

    // The limit applies to both signs and to whatever is read through here, rotations and sizes
    // included.
    float ToNumber(pugi::xml_node element, std::string_view written) const {
        const std::optional<float> number = ParseFloat(written);
        if (!number) Fail(element, fmt::format("\"{}\" is not a number", written));
        if (std::abs(*number) > FARTHEST_PIXEL) Fail(element, fmt::format("\"{}\" is out of range", written));
        return *number;
    }

    // A missing attribute counts as 0; one that is present but malformed still fails.
    float Number(pugi::xml_node element, const char* attribute) const {
        return ToNumber(element, element.attribute(attribute).as_string("0"));
    }

    // An owner without a <properties> child gives an empty list, as pugixml iterates a null node
    // as an empty one.
    MapProperties ReadProperties(pugi::xml_node owner) const {
        MapProperties properties;
        for (const pugi::xml_node element : owner.child("properties")) {
            if (std::string_view(element.name()) != "property") FailUnusable(element);
            const std::string name = element.attribute("name").value();
            const std::string_view type = element.attribute("type").value();
            // The editor stores text of several lines as the element's content instead of in the
            // attribute.
            std::string value = element.attribute("value").as_string(element.child_value());
            // An object reference of 0 means none and becomes empty text; 12 becomes "#12".
            if (type == "object") value = value == "0" ? "" : "#" + value;
            if (type == "color") value = WithAlphaLast(value);
            // `FindProperty` returns the first match, so a second property of the same name would
            // go unnoticed.
            if (FindProperty(properties, name)) Fail(element, fmt::format("\"{}\" is given twice", name));
            properties.push_back({name, std::move(value), Where(element)});
        }
        return properties;
    }

    // `offset` is the sum for the enclosing groups, passed by value so that siblings don't affect
    // each other. Properties are skipped here because the parent's reader takes them.
    std::vector<MapLayer> ReadLayers(pugi::xml_node parent, Vec2 offset) {
        std::vector<MapLayer> layers;
        for (const pugi::xml_node element : parent) {
            const std::string_view kind = element.name();
            if (kind == "objectgroup" || kind == "group") {
                layers.push_back(ReadLayer(element, offset));
            } else if (kind != "properties" && kind != "editorsettings") {
                FailUnusable(element);
            }
        }
        return layers;
    }

    MapLayer ReadLayer(pugi::xml_node element, Vec2 offset) {
        // Offsets add up through the nesting: a group moved 100 pixels right with a layer moved 50
        // inside it shifts the objects by 1.5 units.
        offset += ToWorld({Number(element, "offsetx"), Number(element, "offsety")});
        MapLayer layer{.name = element.attribute("name").value(),
                       .visible = element.attribute("visible").as_bool(true),
                       .properties = ReadProperties(element),
                       .where = Where(element)};
        // A group's children go through `ReadLayers`, which rejects an object placed directly in a
        // group; the loop below likewise rejects a layer inside an object layer.
        if (std::string_view(element.name()) == "group") {
            layer.layers = ReadLayers(element, offset);
            return layer;
        }
        for (const pugi::xml_node child : element) {
            const std::string_view kind = child.name();
            if (kind != "object" && kind != "properties") FailUnusable(child);
            if (kind == "object") layer.objects.push_back(ReadObject(child, offset));
        }
        return layer;
    }

    MapObject ReadObject(pugi::xml_node element, Vec2 offset) {
        if (element.attribute("gid") || element.attribute("template")) {
            Fail(element, "a level has no use for tiles or the editor's templates");
        }
        // Flipping y reverses the sense of turning, hence the negated rotation. The size is
        // divided directly, since `ToWorld` would make the height negative.
        MapObject object{.id = element.attribute("id").as_int(),
                         .name = element.attribute("name").value(),
                         .type = element.attribute("type").as_string(element.attribute("class").value()),
                         .position = offset + ToWorld({Number(element, "x"), Number(element, "y")}),
                         .rotation = -Number(element, "rotation"),
                         .size = Vec2{Number(element, "width"), Number(element, "height")} / TiledMap::PIXELS_PER_UNIT,
                         .visible = element.attribute("visible").as_bool(true),
                         .properties = ReadProperties(element),
                         .where = Where(element)};
        // Objects without an id all read as 0, so they are kept out of the duplicate check and
        // only noted for the check in `Read`.
        hasObjectWithoutId |= object.id == 0;
        if (object.id != 0 && !ids.insert(object.id).second) {
            Fail(element, fmt::format("the id {} is given twice", object.id));
        }
        // Needs the position, rotation and size already set, since a rectangle's position is moved
        // to its centre.
        ReadShape(element, object);
        return object;
    }

    void ReadShape(pugi::xml_node element, MapObject& object) const {
        for (const pugi::xml_node child : element) {
            const std::string_view kind = child.name();
            if (kind == "polygon" || kind == "polyline") {
                object.shape = kind == "polygon" ? MapObject::Shape::Polygon : MapObject::Shape::Polyline;
                object.points = ReadPoints(child, kind == "polygon" ? 3 : 2);
            } else if (kind != "properties" && kind != "point") {
                FailUnusable(child);
            }
        }
        // A polygon or polyline keeps its own points whatever its size, and an object with no size
        // stays a point. One non-zero side is enough for a rectangle.
        if (object.shape != MapObject::Shape::Point || object.size == Vec2{}) return;

        const Vec2 half = object.size / 2;
        object.shape = MapObject::Shape::Rectangle;
        // The editor places and turns a rectangle by its top left corner. The centre lies half the
        // size right and down from there, turned with it; the -1 scale makes that step go down.
        // Unrotated, a corner at (1, -1) with size (2, 1) gives the centre (2, -1.5).
        object.position += Affine::From({}, object.rotation, {1, -1}).Direction(half);
        // Clockwise from the top left, relative to the new centre.
        object.points = {{-half.x, half.y}, half, {half.x, -half.y}, -half};
    }

    // The points are relative to the object, whose position already includes the layer offsets, so
    // none are added here: "0,0 100,50" gives (0, 0) and (1, -0.5).
    std::vector<Vec2> ReadPoints(pugi::xml_node element, size_t minCount) const {
        std::vector<Vec2> points;
        for (const std::string_view written : Split(element.attribute("points").value(), ' ')) {
            // Repeated spaces leave empty pieces. A missing attribute yields no points and fails
            // the count below.
            if (written.empty()) continue;
            const std::vector<std::string_view> parts = Split(written, ',');
            if (parts.size() != 2) Fail(element, fmt::format("\"{}\" is not a point like 10,20", written));
            points.push_back(ToWorld({ToNumber(element, parts[0]), ToNumber(element, parts[1])}));
        }
        if (points.size() < minCount) {
            const pugi::xml_node object = element.parent();
            Fail(element, fmt::format("the {} of \"{}\" needs at least {} points", element.name(),
                                      object.attribute("name").as_string(object.attribute("type").value()), minCount));
        }
        return points;
    }

    // Shared by the locations made in `At`, so the file's name outlives the reader.
    std::shared_ptr<const std::string> file;
    std::string text;
    std::vector<ptrdiff_t> lineEnds;
    std::set<int> ids;
    bool hasObjectWithoutId = false;
};

}  // namespace

// Turns the points about `position`, then moves them there. Empty for a point, which has no
// corners.
std::vector<Vec2> MapObject::WorldPoints() const {
    const Affine toWorld = Affine::From(position, rotation, {1, 1});
    std::vector<Vec2> placed;
    for (const Vec2 point : points) placed.push_back(toWorld.Point(point));
    return placed;
}

TiledMap TiledMap::Load(const std::filesystem::path& file) {
    return MapReader(file).Read();
}

// The name may contain folders: "Block/Level 12" looks for "levels/Block/Level 12.tmx".
TiledMap TiledMap::OfLevel(std::string_view name, const Location& askedAt) {
    return Load(Assets::Get().Locate(fmt::format("levels/{}.tmx", name), askedAt));
}

// Null when there is none. The pointer goes into `properties`, so it lasts only until that list
// changes or dies.
const MapProperty* FindProperty(const MapProperties& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &MapProperty::name);
    return found == properties.end() ? nullptr : &*found;
}
