/*
 * Turns the "route" text of a map into a list of steps, line by line. A single step is carried
 * from line to line: a "room" line replaces it, and any other line copies it into the route, where
 * ReadStep fills in the copy. The room and the running number thus pass on to the lines that
 * follow. What goes wrong in a line is thrown again with the file, room and step in front.
 */
#include "playtest/pilot/route/Route.h"

#include <fmt/format.h>

#include "engine/content/tiled/TiledMap.h"
#include "engine/core/Text.h"
#include "playtest/Playtest.h"
#include "playtest/pilot/route/Steps.h"
#include "playtest/pilot/route/Words.h"

namespace {

constexpr Vec2 FLIP{1, -1};

RouteRoom ReadRoom(Words& words, const TiledMap& map) {
    RouteRoom room{.name = words.Word(), .file = *map.where.file};
    // Read with Number and not with X and Y, so the offset is in world units, neither scaled nor
    // flipped. A room without a layer of its name keeps the file of the whole map.
    room.offset = {words.Number(), words.Number()};
    for (const MapLayer& layer : map.layers) {
        if (layer.name == room.name) room.file = *layer.where.file;
    }
    return room;
}

}  // namespace

// Pixels count downwards and the world upwards, hence the flip. With an offset of {10, 5}, a pixel
// PIXELS_PER_UNIT to the right and as many down lies at {11, 4}.
Vec2 RouteRoom::ToWorld(Vec2 pixel) const {
    return pixel * FLIP / TiledMap::PIXELS_PER_UNIT + offset;
}

Vec2 RouteRoom::ToPixel(Vec2 point) const {
    return (point - offset) * FLIP * TiledMap::PIXELS_PER_UNIT;
}

std::string RouteStep::Describe() const {
    return fmt::format("{}: {}step {} \"{}\"", room.file, room.name.empty() ? "" : "room " + room.name + ", ", number,
                       text);
}

Route ReadRoute(const TiledMap& map) {
    const MapProperty* property = FindProperty(map.properties, "route");
    if (!property) throw PlaytestError(*map.where.file + ": the map has no route");

    Route route;
    RouteStep step{.room = {.file = *map.where.file}};
    for (const std::string_view line : Split(property->text, '\n')) {
        // Without a '#', find gives npos and substr keeps the whole line. Lines left blank are
        // skipped before the count goes up.
        step.text = Trim(line.substr(0, line.find('#')));
        if (step.text.empty()) continue;
        ++step.number;
        try {
            Words words(step.text, step.room);
            if (words.Skip("room")) {
                // A fresh step has the number 0, so the first step after this line is number 1.
                step = {.room = ReadRoom(words, map)};
            } else {
                ReadStep(words, route.emplace_back(step));
            }
            if (!words.IsEmpty()) throw PlaytestError("too many words");
        } catch (const PlaytestError& error) {
            throw PlaytestError(fmt::format("{}: {}", step.Describe(), error.what()));
        }
    }
    return route;
}
