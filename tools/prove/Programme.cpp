/*
 * Turns the words of a request into the list of trials to play. `TrialsFor` picks by the first
 * word: rooms found on disk, levels of the campaign, or a row spelled out in the request. A room
 * cannot be played alone, so `OfRoom` has `RowAround` complete it and passes the result to
 * `OfRow`. Each trial builds its map only when its `map` is called, through the programme itself,
 * which must therefore outlive the trials.
 */
#include "prove/Programme.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <set>

#include "engine/core/Text.h"
#include "framework/flow/Chapter.h"

namespace fs = std::filesystem;

namespace {

// `OfRoom` falls back on these two numbers when the campaign offers no fitting level; `OfRow`
// starts from the first.
constexpr int ORDINARY_LEVEL = LEVELS_PER_CHAPTER + 1;
constexpr int BOSS_LEVEL = LEVELS_PER_CHAPTER;

/// How many of a room's objects have a type that begins so.
int CountOf(const Room& room, std::string_view type) {
    int count = 0;
    ForEachObject(room.layers, [&](const MapObject& object) { count += object.type.starts_with(type); });
    return count;
}

bool HasStep(const Room& room, std::string_view verb) {
    // Only the beginning of a line is compared, so an indented step is not found.
    return std::ranges::any_of(Split(room.route, '\n'), [&](std::string_view step) { return step.starts_with(verb); });
}

bool IsGoal(const Room& room) {
    return CountOf(room, "level/door") + CountOf(room, "level/prison") > 0;
}

/// The row that gives a room what it lacks to be a level: a start, keys and a goal.
std::string RowAround(const std::string& name, const Room& room) {
    // Two heroes are needed if the route switches between them or the room brings more than one.
    // This decides which start, keys and doors are put in below.
    const bool isForTwo = HasStep(room, "switch") || CountOf(room, "hero/") > 1;
    const bool isRiddle = FindProperty(room.properties, "TapLevelMap.enemyCount");
    const bool isGoal = IsGoal(room);
    const std::string keys = isForTwo ? "keys_alone" : "keys_alone: {Key 2: ~}";

    std::vector<std::string> row;
    if (CountOf(room, "hero/") == 0) row.emplace_back(isForTwo ? "start_two" : "start");
    // Keys must come before a room that holds the goal, unless its route already takes some. A
    // room `pit` with no hero, goal, boss or riddle becomes `[start, pit, keys_alone: {Key 2: ~},
    // door_alone]`.
    if (isGoal && !HasStep(room, "take")) row.push_back(keys);
    row.push_back(name);
    // A riddle gets neither keys nor a door after it, and a room with a boss step gets the door
    // alone.
    if (!isGoal && !isRiddle) {
        if (!HasStep(room, "boss")) row.push_back(keys);
        row.emplace_back(isForTwo ? "two_doors_alone" : "door_alone");
    }
    return fmt::format("[{}]", fmt::join(row, ", "));
}

/// Its way out is the way in of the next room. Nothing comes before a start, or after a goal.
std::vector<Vec2> RestingPlacesOf(const Room& room) {
    std::vector<Vec2> places;
    if (room.wantsCheckpoint && CountOf(room, "hero/") == 0) places.push_back(room.WayIn());
    if (!IsGoal(room) && !HasStep(room, "boss")) places.push_back(room.WayOut());
    return places;
}

GameMode ModeNamed(const std::string& name) {
    return Reader{Value::OfText(name, {})}.As<GameMode>();
}

/// `range` is a number, or two like "9-16".
bool IsWithin(int number, const std::string& range) {
    const std::vector<std::string_view> ends = Split(range, '-');
    // A lone number is both the first and the last piece, so "7" means 7 to 7. A piece that is no
    // number counts as 0: "9-x" holds nothing, and "x-16" starts at 0.
    return number >= ParseInt(ends.front()).value_or(0) && number <= ParseInt(ends.back()).value_or(0);
}

}  // namespace

std::vector<Trial> Programme::TrialsFor(std::span<const std::string> words) {
    std::vector<Trial> trials;
    // There must be at least one word. With "all", the remaining words filter both the rooms and
    // the levels.
    const std::string& kind = words.front();
    const auto rest = words.subspan(1);
    if (kind == "room" || kind == "all") AddRooms(rest, trials);
    if (kind == "level" || kind == "all") AddLevels(rest, trials);
    if (kind == "row" && !rest.empty()) trials.push_back(OfRow("row", fmt::format("[{}]", fmt::join(rest, ", "))));
    // A pattern that matches nothing ends up here too, as does "row" with no rooms after it.
    if (trials.empty()) throw std::runtime_error(fmt::format("there is no {}", fmt::join(words, " ")));
    return trials;
}

void Programme::AddRooms(std::span<const std::string> patterns, std::vector<Trial>& trials) {
    std::set<std::string> names;
    for (const fs::path& file : fs::recursive_directory_iterator(rooms)) {
        // The set sorts the names, since the directory is walked in no fixed order; the trials
        // thus come in the same order each time.
        if (file.extension() == ".tmx") names.insert(file.lexically_relative(rooms).replace_extension());
    }
    for (const std::string& name : names) {
        // Without flags, `*` matches slashes as well: `cave*` also finds `cave/deep/pit`.
        const auto matches = [&](const std::string& pattern) { return fnmatch(pattern.c_str(), name.c_str(), 0) == 0; };
        if (patterns.empty() || std::ranges::any_of(patterns, matches)) trials.push_back(OfRoom(name));
    }
}

void Programme::AddLevels(std::span<const std::string> words, std::vector<Trial>& trials) {
    for (const Campaign::Level& level : campaign.Levels()) {
        if (!words.empty() && level.mode != words.front()) continue;
        const auto isAskedFor = std::bind_front(IsWithin, level.number);
        // The first word is the mode and the others are numbers or ranges, of which one has to
        // fit.
        if (words.size() > 1 && std::ranges::none_of(words.subspan(1), isAskedFor)) continue;
        trials.push_back({.name = fmt::format("{} {}", level.mode, level.number),
                          .mode = ModeNamed(level.mode),
                          .level = level.number,
                          .map = [this, level] { return campaign.MapOf(level); }});
    }
}

Trial Programme::OfRow(std::string name, const std::string& row) {
    // The row is parsed only when the map is asked for, so a malformed one fails in its own trial
    // and not while the list is made.
    const Location where{std::make_shared<std::string>(row), 1};
    return {.name = std::move(name), .level = playedAs > 0 ? playedAs : ORDINARY_LEVEL, .map = [this, row, where] {
                return campaign.MapOf(Value::ParseYaml(row, where));
            }};
}

Trial Programme::OfRoom(const std::string& name) {
    try {
        const Room& room = campaign.RoomNamed(name);
        Trial trial = OfRow(name, RowAround(name, room));
        trial.room = room.name;
        trial.restingPlaces = RestingPlacesOf(room);
        if (playedAs > 0) return trial;

        const bool isArena = CountOf(room, "bosses/") > 0;
        const std::vector<Campaign::Level> levels = campaign.Levels();
        const auto first = std::ranges::find_if(levels, [&](const Campaign::Level& level) {
            // An arena is matched with boss levels only, and any other room with ordinary ones.
            return IsBossLevel(level.number) == isArena && std::ranges::count(campaign.RoomsOf(level), name) > 0;
        });
        // Only the first match is considered. If that is level 1, the fallback is used, even when
        // a later level has the room too.
        trial.level = first != levels.end() && first->number > 1 ? first->number
                      : isArena                                  ? BOSS_LEVEL
                                                                 : ORDINARY_LEVEL;
        return trial;
    } catch (const ContentError& error) {
        // A broken room fails on its own, and holds up no other.
        return {.name = name, .map = [error]() -> std::string { throw error; }};
    }
}
