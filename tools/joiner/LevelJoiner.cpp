/*
 * Joins rooms into one level. JoinRooms first works out how far each room must move, makes the
 * names unique and moves and numbers the rooms. After that it builds the ground, the checkpoints
 * and the route from the moved rooms, and at last hands over what is left of each room as a layer
 * of its own. The order matters, since the later steps read the final names and places and then
 * empty the rooms.
 */
#include "joiner/LevelJoiner.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/core/Text.h"
#include "joiner/Changes.h"
#include "joiner/MapWriter.h"

namespace {

/// The camera stops at the outer side of the walls, so this is how much of them is seen.
constexpr float WALL_THICKNESS = 1.5f;
/// The ground reaches this far below the lowest thing and the walls above the highest: out of sight, and out of reach.
constexpr float MARGIN = 12;
/// The second room begins where the heroes start anyway.
constexpr size_t FIRST_CHECKPOINT_ROOM = 2;

/// How far each room is moved. A centred room keeps its height and gets its middle on x = 0; else the first one stays.
std::vector<Vec2> LayOut(const std::vector<Room>& rooms, const Location& row) {
    if (std::ranges::count(rooms, true, &Room::isCentred) > 1) throw ContentError(row, "two rooms are centred");
    std::vector<Vec2> offsets(rooms.size());
    Vec2 shift;
    for (size_t i = 0; i < rooms.size(); ++i) {
        // Each way in is put on the way out before it. If the first room is left at (10, 2) and
        // the second is entered at (-3, 1), the second moves by (13, 1).
        if (i > 0) offsets[i] = offsets[i - 1] + rooms[i - 1].WayOut() - rooms[i].WayIn();
        // Cancels the room's own offset and then moves its middle to x = 0. A room from x = 4 to x
        // = 10 ends up moved by -7, and by nothing in height. All other rooms get the same shift,
        // so they stay joined.
        if (rooms[i].isCentred) shift = -offsets[i] - Vec2{(rooms[i].WayIn().x + rooms[i].WayOut().x) / 2, 0};
    }
    for (Vec2& offset : offsets) offset += shift;
    return offsets;
}

void MakeNamesUnique(std::vector<Room>& rooms) {
    std::map<std::string, int> uses;
    for (Room& room : rooms) {
        // Three rooms named Cave become Cave, Cave.2 and Cave.3. Layers and the route both use
        // these names.
        if (const int use = ++uses[room.name]; use > 1) room.name += fmt::format(".{}", use);
    }
}

/// The outer edge of the level's ground.
Rect ExtentOf(const std::vector<Room>& rooms) {
    // Starts from a point of the level and not from zero, which might lie outside it.
    Rect extent{rooms.front().WayIn(), rooms.front().WayIn()};
    const auto include = [&](const std::vector<Vec2>& points) {
        for (const Vec2 point : points) extent = extent.Including(point);
    };
    for (const Room& room : rooms) {
        include(room.floor);
        include(room.ceiling);
        ForEachObject(room.layers, [&](const MapObject& object) {
            extent = extent.Including(object.position);
            include(object.WorldPoints());
        });
    }
    // Only the heights of the collected points count; the sides come from the first way in and the
    // last way out. For a way in at x = 0, a way out at x = 60 and heights from -3 to 9, the
    // result runs from (-1.5, -15) to (61.5, 21).
    return {{rooms.front().WayIn().x - WALL_THICKNESS, extent.min.y - MARGIN},
            {rooms.back().WayOut().x + WALL_THICKNESS, extent.max.y + MARGIN}};
}

/// A trough: the left wall, all floors, the right wall, and the earth below.
std::vector<Vec2> GroundOutline(const std::vector<Room>& rooms, const Rect& extent) {
    const float top = extent.max.y;
    // Runs up the outer side of the left wall, across its top and down to the first way in.
    std::vector<Vec2> outline{extent.min, {extent.min.x, top}, {rooms.front().WayIn().x, top}, rooms.front().WayIn()};
    // The first point of each floor is skipped, because the outline already ends there.
    for (const Room& room : rooms) outline.insert(outline.end(), room.floor.begin() + 1, room.floor.end());
    // The right wall rises from the last floor point. The polygon closes along the bottom, from
    // the lower right corner back to extent.min.
    outline.insert(outline.end(), {{outline.back().x, top}, extent.max, {extent.max.x, extent.min.y}});
    return outline;
}

std::vector<Vec2> CeilingOutline(const Room& room, float top) {
    std::vector<Vec2> outline = room.ceiling;
    // Goes back along the top from right to left, which closes the space above the ceiling. The
    // ceiling must have points, as the caller makes sure.
    outline.insert(outline.end(), {{room.ceiling.back().x, top}, {room.ceiling.front().x, top}});
    return outline;
}

/// Takes the rooms' own pieces of ground out of them.
MapLayer GatherGround(std::vector<Room>& rooms, const LevelParts& parts, const Location& row) {
    // Measured first, because the loop below takes objects out of the rooms that count towards the
    // extent.
    const Rect extent = ExtentOf(rooms);
    MapLayer ground{.name = "Ground", .properties = {{"template", parts.ground, row}}, .where = row};
    const auto addPolygon = [&](const std::string& name, const std::vector<Vec2>& outline, const Location& where) {
        ground.objects.push_back({.name = name, .shape = MapObject::Shape::Polygon, .points = outline, .where = where});
    };

    addPolygon("Floor", GroundOutline(rooms, extent), row);
    for (Room& room : rooms) {
        if (!room.ceiling.empty()) addPolygon("Ceiling", CeilingOutline(room, extent.max.y), room.where);
        // The first layer of a room is taken as its ground and removed, so each room must still
        // have that layer here.
        std::ranges::move(room.layers.front().objects, std::back_inserter(ground.objects));
        room.layers.erase(room.layers.begin());
    }
    for (MapObject& piece : ground.objects) {
        // Applies to the floor and ceilings made above and to drawn pieces without a type; a type
        // given in the room stays.
        if (piece.type.empty()) piece.type = parts.terrain;
    }
    return ground;
}

MapLayer Checkpoints(const std::vector<Room>& rooms, const LevelParts& parts, const Location& row) {
    MapLayer layer{.name = "Checkpoints", .where = row};
    // Counted from zero, so the third room is the first that can get a checkpoint.
    for (size_t i = FIRST_CHECKPOINT_ROOM; i < rooms.size(); ++i) {
        if (!rooms[i].wantsCheckpoint) continue;
        layer.objects.push_back({.type = parts.checkpoint, .position = rooms[i].WayIn(), .where = row});
    }
    return layer;
}

std::string JoinRoutes(const std::vector<Room>& rooms, const std::vector<Vec2>& offsets) {
    std::string route;
    for (size_t i = 0; i < rooms.size(); ++i) {
        // Each room opens with a line of its unique name and its offset, such as "room Cave.2
        // 13.25 1.5", followed by its own steps without empty lines.
        route += fmt::format("room {} {} {}\n", rooms[i].name, Rounded(offsets[i].x, 4), Rounded(offsets[i].y, 4));
        for (const std::string_view step : Split(rooms[i].route, '\n')) {
            if (!step.empty()) route.append(step).push_back('\n');
        }
    }
    return route;
}

}  // namespace

void LevelParts::Describe(Schema<LevelParts>& schema) {
    schema.Required("level", &LevelParts::level)
        .Required("ground", &LevelParts::ground)
        .Required("terrain", &LevelParts::terrain)
        .Required("checkpoint", &LevelParts::checkpoint);
}

TiledMap JoinRooms(std::vector<Room> rooms, const LevelParts& parts, const Location& row) {
    const std::vector<Vec2> offsets = LayOut(rooms, row);
    MakeNamesUnique(rooms);
    int nextId = 1;
    for (size_t i = 0; i < rooms.size(); ++i) {
        rooms[i].MoveBy(offsets[i]);
        rooms[i].Renumber(nextId);
    }

    // The parts are evaluated in the order written: the ground layer is taken out of the rooms
    // here, before the loop below moves the remaining layers away.
    TiledMap level{.properties = {{"template", parts.level, row}, {"route", JoinRoutes(rooms, offsets), row}},
                   .layers = {GatherGround(rooms, parts, row), Checkpoints(rooms, parts, row)},
                   .where = row};
    for (Room& room : rooms) {
        level.layers.push_back({.name = room.name, .layers = std::move(room.layers), .where = room.where});
        // A property that several rooms set ends with the value of the last one, and it can also
        // replace the level's own "template" or "route".
        for (MapProperty& property : room.properties) SetProperty(level.properties, std::move(property));
    }
    ForEachObject(level.layers, [&](MapObject& object) {
        // What the joiner added has no number yet, and gets one after those of the rooms.
        if (object.id == 0) object.id = nextId++;
    });
    return level;
}
