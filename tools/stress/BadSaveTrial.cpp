/*
 * Builds cases that play the game on spoilt progress: either a saved key holds a bad value, or the
 * store's file has damaged bytes. BadSaveCases pairs the saved keys with the bad values, adds the
 * damaged stores, and drops cases at random until no more than size remain. Both kinds write a
 * save, spoil it, and then go through StartAndPlay, which throws if the level cannot be won.
 */
#include <fmt/format.h>

#include <climits>

#include "stress/Player.h"
#include "stress/Saves.h"
#include "stress/Trials.h"

namespace {

constexpr int DAMAGED_STORES = 60;
constexpr LevelId PLAYED_LEVEL{GameMode::Block, 2};
constexpr float SECONDS_TO_WIN = 120;

/// Whatever a key's type, one of these is of another, one is negative, one is huge and one is empty.
const std::pair<const char*, PrefValue> BAD_VALUES[] = {
    {"a fraction", 2.5f},
    {"a word", "rubbish"},
    {"-7", -7},
    {"the least integer", INT_MIN},
    {"negative numbers", "-2147483648,-5,-5,-5,-5"},
    {"a million", 1'000'000},
    {"the greatest integer", INT_MAX},
    {"that as a text", "2147483647"},
    {"the last date", "9999-12-31 23:59:59"},
    {"the first date", "0001-01-01"},
    {"a long text", std::string(20'000, '9')},
    {"an empty text", ""},
};

void StartAndPlay(Player& player) {
    player.Launch();
    player.Enter(PLAYED_LEVEL);
    if (!player.TryToWin(SECONDS_TO_WIN)) throw PlaytestError("the level could not be won");
    player.Wait(4);
    player.Draw();
    player.Monkey(5);
    player.TourMenus();
}

void PlayWithValue(const std::string& pattern, const PrefValue& value, uint64_t seed) {
    Player player(seed);
    WriteSave(Save::MidGame);
    // Spoils the save after it is written and before the launch. A value holds one type at a time,
    // so just one of the three writes happens for a key.
    for (const std::string& key : Expand(pattern)) {
        if (const int* number = std::get_if<int>(&value)) Prefs::SetInt(key, *number);
        if (const float* fraction = std::get_if<float>(&value)) Prefs::SetFloat(key, *fraction);
        if (const std::string* text = std::get_if<std::string>(&value)) Prefs::SetString(key, *text);
    }
    StartAndPlay(player);
}

/// Cuts the bytes short, or fills a stretch of them, or all, with noise.
void Damage(std::string& bytes, RandomStream dice) {
    const int size = static_cast<int>(bytes.size());
    const int kind = dice.Range(0, 4);
    const int start = kind == 0 ? 0 : dice.Range(0, size);
    if (kind == 1) return bytes.resize(start);
    // Stops at the end of the file: with kind 2, size 1000, start 990 and a length of 15, 1005
    // becomes 1000.
    const int end = kind == 0 ? size : std::min(size, start + dice.Range(1, kind == 2 ? 16 : 4096));
    for (int i = start; i < end; ++i) bytes[i] = static_cast<char>(dice.Range(0, 256));
}

void PlayWithDamagedStore(uint64_t seed, Figures& figures) {
    const auto file = std::filesystem::path(DATA_FOLDER) / "progress.db";
    {
        const DataFolder data(DATA_FOLDER);
        WriteSave(Save::AllCleared);
    }
    std::string bytes = ReadBytes(file);
    Damage(bytes, RandomStream(seed));
    WriteBytes(file, bytes);

    Player player(seed);
    StartAndPlay(player);
    ++figures["damaged stores"];
    const std::string aside = file.string() + ".unreadable-1";
    // A store need not be set aside, but if it is, the copy must hold the damaged bytes just as
    // they were written.
    if (!std::filesystem::exists(aside)) return;
    if (ReadBytes(aside) != bytes) throw PlaytestError("the store that was set aside has been changed");
    ++figures["damaged stores set aside"];
}

}  // namespace

std::vector<Case> BadSaveCases(int size, uint64_t seed) {
    RandomStream dice(seed);
    std::vector<Case> cases;
    for (const std::string& key : SavedKeys()) {
        for (const auto& bad : BAD_VALUES) {
            // Each case takes a seed of its own, and the damaged stores below count on from there:
            // with 10 keys and a first seed of 1, the 12 values use seeds 1 to 120 and the stores
            // 121 to 180.
            cases.push_back({fmt::format("{} is {}", key, bad.first), [&key, &bad, seed = seed++](Figures& figures) {
                                 PlayWithValue(key, bad.second, seed);
                                 ++figures["bad values"];
                             }});
        }
    }
    for (int i = 0; i < DAMAGED_STORES; ++i, ++seed) {
        cases.push_back({fmt::format("damaged store, seed {}", seed), std::bind_front(PlayWithDamagedStore, seed)});
    }
    while (std::ssize(cases) > size) cases.erase(cases.begin() + dice.Range(0, static_cast<int>(cases.size())));
    return cases;
}
