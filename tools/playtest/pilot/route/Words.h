#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "playtest/pilot/route/Route.h"

/// A line of a route, taken from the left. Asking for what is not there throws a `PlaytestError`.
class Words {
public:
    Words(std::string_view line, RouteRoom room);

    bool IsEmpty() const { return words.empty(); }
    bool HasNumber() const;
    /// Takes the next word only if it is that one.
    bool Skip(std::string_view word);

    std::string Word();
    float Number();
    // Pixels of the room's map, as places in the world.
    float X() { return room.ToWorld({Number(), 0}).x; }
    float Y() { return room.ToWorld({0, Number()}).y; }

private:
    std::deque<std::string> words;
    RouteRoom room;
};
