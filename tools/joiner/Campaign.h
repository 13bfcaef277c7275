#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <string>

#include "joiner/LevelJoiner.h"

/// All levels: those that are drawn whole, and those that `campaign.yaml` lists.
class Campaign {
public:
    struct Level {
        /// Its path within the folder `levels`.
        std::filesystem::path File() const;
        auto operator<=>(const Level&) const = default;

        std::string mode;
        int number = 0;
    };

    /// Throws `ContentError`, here and below.
    explicit Campaign(std::filesystem::path assets);

    /// By mode and number.
    std::vector<Level> Levels() const;
    /// The names of the rooms that a level is joined from.
    std::vector<std::string> RoomsOf(const Level& level) const;
    const Room& RoomNamed(const std::string& name, const Location& askedAt = {});

    /// The text of a level's map.
    std::string MapOf(const Level& level);
    /// The same for any row that could stand in `campaign.yaml`.
    std::string MapOf(const Value& row);
    /// Makes the `levels` folder of the built assets. Writes only the files that change, and removes those that belong
    /// to no level.
    void WriteTo(const std::filesystem::path& folder);

private:
    std::filesystem::path assets;
    LevelParts parts;
    /// A level that is drawn whole has a null row.
    std::map<Level, Value> rows;
    std::map<std::string, Room> knownRooms;
};
