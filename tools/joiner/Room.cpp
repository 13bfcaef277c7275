/*
 * Turns a Tiled map into a room that can be shifted and renumbered. Loading takes out of the map
 * the pieces that have a field of their own, so that whatever is left passes on as layers and
 * properties. A shift moves the lines along with the objects, so the way in and the way out stay
 * true. Renumbering draws ids from the caller's counter and then mends the "#" references in the
 * properties of the room, its layers and its objects.
 */
#include "joiner/Room.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

#include "engine/content/Reader.h"
#include "engine/core/Text.h"

namespace {

using NewIds = std::map<int, int>;

/// More digits after a '#' make a colour.
constexpr size_t MAX_ID_DIGITS = 5;

/// Removes the element of that name from the list.
template <class T>
std::optional<T> Take(std::vector<T>& list, std::string_view name) {
    // Finds the first of that name; a second one stays in the list and is passed on with the rest.
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) return std::nullopt;
    T taken = std::move(*found);
    list.erase(found);
    return taken;
}

// Without such a property the result keeps the value it came with, which is how the defaults in
// `Room` survive.
void TakeSwitch(MapProperties& properties, std::string_view name, bool& result) {
    if (const auto property = Take(properties, name)) Read({Value::OfText(property->text, property->where)}, result);
}

std::vector<Vec2> TakeLine(MapLayer& ground, std::string_view name) {
    const std::optional<MapObject> line = Take(ground.objects, name);
    if (!line) return {};
    const std::vector<Vec2> points = line->WorldPoints();
    // The shape is tested first, and only the two ends are compared: x of 0, 5, 3, 9 passes, 4, 9,
    // 4 does not.
    if (line->shape != MapObject::Shape::Polyline || points.front().x >= points.back().x) {
        throw ContentError(line->where, fmt::format("\"{}\" must be a polyline from left to right", name));
    }
    return points;
}

bool IsWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character));
}

// With 12 becoming 105, "#12" turns into "#105". The search goes on behind the '#' just handled,
// so a new number is not looked up again. A '#' right after a letter or digit, as in "a#12", is
// left alone.
void RewriteReferences(MapProperty& property, const NewIds& newIds) {
    std::string& text = property.text;
    for (size_t hash = text.find('#'); hash != std::string::npos; hash = text.find('#', hash + 1)) {
        const auto first = text.begin() + static_cast<ptrdiff_t>(hash) + 1;
        const std::string word(first, std::find_if_not(first, text.end(), IsWordCharacter));
        const std::optional<int> id = ParseInt(word);
        if (!id || word.size() > MAX_ID_DIGITS || (hash > 0 && IsWordCharacter(text[hash - 1]))) continue;
        if (!newIds.contains(*id)) throw ContentError(property.where, fmt::format("no object \"#{}\"", *id));
        text.replace(hash + 1, word.size(), std::to_string(newIds.at(*id)));
    }
}

}  // namespace

Room Room::Load(const std::filesystem::path& file) {
    TiledMap map = TiledMap::Load(file);
    MapLayer ground = Take(map.layers, "Ground").value_or(MapLayer{});
    Room room{.name = file.stem(), .floor = TakeLine(ground, "Floor"), .ceiling = TakeLine(ground, "Ceiling")};
    if (room.floor.empty()) throw ContentError(map.where, "a room needs a layer \"Ground\" with a polyline \"Floor\"");

    room.layers = std::move(map.layers);
    room.layers.insert(room.layers.begin(), std::move(ground));
    if (const auto route = Take(map.properties, "route")) room.route = route->text;
    TakeSwitch(map.properties, "centred", room.isCentred);
    TakeSwitch(map.properties, "checkpoint", room.wantsCheckpoint);
    room.properties = std::move(map.properties);
    room.where = map.where;
    return room;
}

void Room::MoveBy(Vec2 offset) {
    for (Vec2& point : floor) point += offset;
    for (Vec2& point : ceiling) point += offset;
    ForEachObject(layers, [&](MapObject& object) { object.position += offset; });
}

void Room::Renumber(int& nextId) {
    NewIds newIds;
    // The numbers are all given out before a reference is rewritten, since one may point to an
    // object further on or in another layer.
    ForEachObject(layers, [&](MapObject& object) {
        // An object without an id gets a number too, but no entry: nothing can have referred to
        // it.
        if (object.id != 0) newIds[object.id] = nextId;
        object.id = nextId++;
    });
    const auto rewrite = [&](auto& owner) {
        for (MapProperty& property : owner.properties) RewriteReferences(property, newIds);
    };
    rewrite(*this);
    ForEachLayer(layers, rewrite);
    ForEachObject(layers, rewrite);
}
