#include "joiner/Campaign.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "joiner/Changes.h"
#include "joiner/MapWriter.h"

namespace fs = std::filesystem;

namespace {

/// Empty for a file that is not there.
std::string TextOf(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error(file.string() + ": cannot be written");
}

/// The maps in and below a folder, by their paths within it.
std::vector<fs::path> MapsIn(const fs::path& folder) {
    std::vector<fs::path> maps;
    std::error_code ignored;
    for (const fs::path& file : fs::recursive_directory_iterator(folder, ignored)) {
        if (file.extension() == ".tmx") maps.push_back(file.lexically_relative(folder));
    }
    return maps;
}

/// A pattern may match nothing, so that one can serve many rows. A plain name that does is a slip.
void Apply(const Value& change, std::span<Room> rooms) {
    bool hasMatched = false;
    for (Room& room : rooms) hasMatched |= ApplyChange(room, change);
    if (!hasMatched && change.key.find('*') == std::string::npos)
        change.Fail(fmt::format("no object \"{}\"", change.key));
}

}  // namespace

Campaign::Campaign(fs::path assets) : assets(std::move(assets)) {
    CopyDrawnLevels();
    JoinListedLevels();
}

void Campaign::WriteTo(const fs::path& folder) const {
    for (const fs::path& old : MapsIn(folder)) {
        if (!files.contains(old)) fs::remove(folder / old);
    }
    for (const auto& [file, text] : files) {
        if (TextOf(folder / file) != text) Write(folder / file, text);
    }
}

void Campaign::CopyDrawnLevels() {
    for (const fs::path& file : MapsIn(assets / "levels")) files[file] = TextOf(assets / "levels" / file);
}

void Campaign::JoinListedLevels() {
    const Value campaign = Value::LoadYaml(assets / "levels/campaign.yaml");
    const auto parts = Reader{campaign.At("templates")}.As<LevelParts>();
    for (const Value& mode : campaign.At("levels").Entries()) {
        for (const Value& row : mode.Entries()) {
            const int number = Reader{Value::OfText(row.key, row.where)}.As<int>();
            const std::string file = fmt::format("{}/Level {}.tmx", mode.key, number);
            if (files.contains(file)) row.Fail(fmt::format("\"{}\" is already drawn whole", file));
            files[file] = WriteMap(Join(row, parts));
        }
    }
}

TiledMap Campaign::Join(const Value& row, const LevelParts& parts) {
    const std::vector<Value>& listed = (row.IsMap() ? row.At("rooms") : row).Items();
    if (listed.empty()) row.Fail("a level needs a room");

    std::vector<Room> rooms;
    for (const Value& item : listed) {
        if (item.IsMap() && item.items.size() != 1) item.Fail("expected one room with its changes");
        rooms.push_back(RoomNamed(item.IsMap() ? item.items.front().key : item.Text(), item.where));
    }
    if (row.IsMap()) {
        for (const Value& change : row.Entries()) {
            if (change.key != "rooms" && change.key != "map") Apply(change, rooms);
        }
    }
    for (size_t i = 0; i < rooms.size(); ++i) {
        if (!listed[i].IsMap()) continue;
        for (const Value& change : listed[i].items.front().Entries()) Apply(change, {&rooms[i], 1});
    }

    TiledMap level = JoinRooms(std::move(rooms), parts, row.where);
    if (const Value* own = row.IsMap() ? row.Find("map") : nullptr) SetProperties(level.properties, *own);
    return level;
}

const Room& Campaign::RoomNamed(const std::string& name, const Location& askedAt) {
    if (const auto known = knownRooms.find(name); known != knownRooms.end()) return known->second;
    const fs::path file = assets / "rooms" / (name + ".tmx");
    if (!fs::is_regular_file(file)) throw ContentError(askedAt, fmt::format("unknown room \"{}\"", name));
    return knownRooms[name] = Room::Load(file);
}
