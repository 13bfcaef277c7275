/*
 * Turns the campaign into map files. The constructor collects every level, either as a finished
 * map from the levels folder or as a row of campaign.yaml, and refuses a level that comes from
 * both. MapOf then returns the finished file as it is, or loads the rooms of the row, applies its
 * changes to copies and has them joined. WriteTo does this for all levels and brings a folder into
 * line with the result.
 */
#include "joiner/Campaign.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "engine/core/Text.h"
#include "joiner/Changes.h"
#include "joiner/MapWriter.h"

namespace fs = std::filesystem;

namespace {

/// Empty for a file that is not there.
std::string TextOf(const fs::path& file) {
    // Streaming from a file that did not open adds no characters and only sets the stream's fail
    // bit, so the text stays empty without an error.
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // The flush has to come before the test: a write that fails only when the buffer is emptied,
    // as on a full disk, would otherwise go unnoticed in the destructor.
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

/// The maps in and below a folder, by their paths within it.
std::vector<fs::path> MapsIn(const fs::path& folder) {
    std::vector<fs::path> maps;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception, as on the first build into a new place.
    std::error_code ignored;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, ignored)) {
        if (file.extension() == ".tmx") maps.push_back(file.lexically_relative(folder));
    }
    return maps;
}

/// A pattern may match nothing, so that one can serve many rows. A plain name that does is a slip.
void Apply(const Value& change, std::span<Room> rooms) {
    bool hasMatched = false;
    // The |= does not stop at the first match, so every room gets the change.
    for (Room& room : rooms) hasMatched |= ApplyChange(room, change);
    if (!hasMatched && change.key.find('*') == std::string::npos)
        change.Fail(fmt::format("no object \"{}\"", change.key));
}

const std::vector<Value>& RoomsIn(const Value& row) {
    return (row.IsMap() ? row.At("rooms") : row).Items();
}

const std::string& NameOfRoom(const Value& item) {
    // A room is written either as its plain name or as a map with one entry, the name leading to
    // its changes.
    if (item.IsMap() && item.items.size() != 1) item.Fail("expected one room with its changes");
    return item.IsMap() ? item.items.front().key : item.Text();
}

}  // namespace

fs::path Campaign::Level::File() const {
    return fmt::format("{}/Level {}.tmx", mode, number);
}

Campaign::Campaign(fs::path folder) : assets(std::move(folder)) {
    for (const fs::path& file : MapsIn(assets / "levels")) {
        const std::string name = file.stem();
        // "Easy/Level 12.tmx" gives the mode "Easy" and the number 12. The path is then built anew
        // and compared, so "Level 07" or a name without a number, which counts as 0, is refused.
        const Level level{file.parent_path(), ParseInt(name.substr(name.find(' ') + 1)).value_or(0)};
        if (level.File() != file) throw ContentError({}, file.string() + " is not named \"<Mode>/Level <N>.tmx\"");
        rows[level] = {};
    }
    const Value campaign = Value::LoadYaml(assets / "levels/campaign.yaml");
    parts = Reader{campaign.At("templates")}.As<LevelParts>();
    for (const Value& mode : campaign.At("levels").Entries()) {
        for (const Value& row : mode.Entries()) {
            const Level level{mode.key, Reader{Value::OfText(row.key, row.where)}.As<int>()};
            if (RoomsIn(row).empty()) row.Fail("a level needs a room");
            // emplace leaves an existing entry alone, so a drawn map is never silently replaced by
            // a row.
            if (!rows.emplace(level, row).second)
                row.Fail(fmt::format("\"{}\" is already drawn whole", level.File().string()));
        }
    }
}

std::vector<Campaign::Level> Campaign::Levels() const {
    const auto levels = rows | std::views::keys;
    return {levels.begin(), levels.end()};
}

std::vector<std::string> Campaign::RoomsOf(const Level& level) const {
    std::vector<std::string> names;
    for (const Value& item : RoomsIn(rows.at(level))) names.push_back(NameOfRoom(item));
    return names;
}

void Campaign::WriteTo(const fs::path& folder) {
    std::map<fs::path, std::string> files;
    // All maps are made before the folder is touched, so an error in any row leaves the old files
    // as they were.
    for (const Level& level : Levels()) files[level.File()] = MapOf(level);
    for (const fs::path& old : MapsIn(folder)) {
        if (!files.contains(old)) fs::remove(folder / old);
    }
    for (const auto& [file, text] : files) {
        // Unchanged files are not rewritten and keep their modification time.
        if (TextOf(folder / file) != text) Write(folder / file, text);
    }
}

std::string Campaign::MapOf(const Level& level) {
    const auto row = rows.find(level);
    if (row == rows.end()) throw ContentError({}, "there is no " + level.File().string());
    return row->second.IsNull() ? TextOf(assets / "levels" / level.File()) : MapOf(row->second);
}

std::string Campaign::MapOf(const Value& row) {
    const std::vector<Value>& listed = RoomsIn(row);
    std::vector<Room> rooms;
    // push_back copies the room out of the cache, so the changes below do not reach other levels
    // that use it.
    for (const Value& item : listed) rooms.push_back(RoomNamed(NameOfRoom(item), item.where));
    if (row.IsMap()) {
        // Changes for all rooms come first and those of a single room after them, so the room's
        // own win. Here "rooms" and "map" are reserved and never taken as names of objects.
        for (const Value& change : row.Entries()) {
            if (change.key != "rooms" && change.key != "map") Apply(change, rooms);
        }
    }
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (!listed[i].IsMap()) continue;
        for (const Value& change : listed[i].items.front().Entries()) Apply(change, {&rooms[i], 1});
    }

    TiledMap level = JoinRooms(std::move(rooms), parts, row.where);
    // Set after the joining, so that the row overrides properties of the same name from the rooms
    // or the joiner.
    if (const Value* own = row.IsMap() ? row.Find("map") : nullptr) SetProperties(level.properties, *own);
    return WriteMap(level);
}

const Room& Campaign::RoomNamed(const std::string& name, const Location& askedAt) {
    if (const auto known = knownRooms.find(name); known != knownRooms.end()) return known->second;
    const fs::path file = assets / "rooms" / (name + ".tmx");
    if (!fs::is_regular_file(file)) throw ContentError(askedAt, fmt::format("unknown room \"{}\"", name));
    // The right side is evaluated first, so a file that fails to load leaves no empty room in the
    // cache. References handed out earlier stay valid, since a std::map does not move its entries.
    return knownRooms[name] = Room::Load(file);
}
