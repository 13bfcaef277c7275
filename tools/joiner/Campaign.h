#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "joiner/LevelJoiner.h"

/// Makes the `levels` folder of the built assets: the levels that are drawn whole, and those that `campaign.yaml`
/// lists.
class Campaign {
public:
    /// Throws `ContentError`, here and below.
    explicit Campaign(std::filesystem::path assets);

    /// Writes only the files that change, and removes those that belong to no level.
    void WriteTo(const std::filesystem::path& folder) const;

private:
    void CopyDrawnLevels();
    void JoinListedLevels();
    TiledMap Join(const Value& row, const LevelParts& parts);
    const Room& RoomNamed(const std::string& name, const Location& askedAt);

    std::filesystem::path assets;
    std::map<std::string, Room> knownRooms;
    /// The text of each level, by its path within the folder.
    std::map<std::filesystem::path, std::string> files;
};
