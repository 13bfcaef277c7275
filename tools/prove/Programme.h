#pragma once

#include <span>
#include <string>
#include <vector>

#include "joiner/Campaign.h"
#include "prove/Trial.h"

/// Makes the trials for what is asked on the command line. They hold on to it.
class Programme {
public:
    explicit Programme(const std::filesystem::path& assets) : rooms(assets / "rooms"), campaign(assets) {}

    /// Throws `std::runtime_error` for words that ask for nothing.
    std::vector<Trial> TrialsFor(std::span<const std::string> words);

    /// The main level that rooms and rows are played as. With 0, a room is played as the first level that has it.
    int playedAs = 0;

private:
    void AddRooms(std::span<const std::string> patterns, std::vector<Trial>& trials);
    void AddLevels(std::span<const std::string> words, std::vector<Trial>& trials);
    Trial OfRow(std::string name, const std::string& row);
    Trial OfRoom(const std::string& name);

    std::filesystem::path rooms;
    Campaign campaign;
};
