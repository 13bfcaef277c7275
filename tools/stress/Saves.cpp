/*
 * Writes ready-made progress into the store and keeps the list of key patterns that the store may
 * hold. The list is read in two directions: Expand turns a pattern into concrete keys, while
 * IsKnownKey turns the patterns into globs and tries a concrete key against them. A new saved key
 * has to join the list before IsKnownKey accepts it.
 */
#include "stress/Saves.h"

#include <fnmatch.h>

#include "engine/device/Prefs.h"
#include "framework/flow/LevelManager.h"
#include "framework/progress/PrefInfo.h"

namespace {

constexpr int MID_GAME_LEVELS = 30;
constexpr int MID_GAME_CHALLENGES = 3;
// Numbers run from 0 to 31. A pattern with two `#`, such as `AdCount#_#`, grows to 32 * 32 = 1024
// keys, so raising this is costly.
constexpr int NUMBERS_IN_KEYS = 32;

// Levels count from 1. With a count of 30, levels 1 to 30 get 3, level 31 gets 0, and the unlocked
// total becomes 31.
void ClearLevels(GameMode mode, int count) {
    for (int level = 1; level <= count; ++level) PrefInfo::SetLevelStats(level, mode, 3, true);
    PrefInfo::SetLevelStats(count + 1, mode, 0, true);
    PrefInfo::SetTotalUnlockedLevel(count + 1, mode);
}

}  // namespace

void WriteSave(Save save) {
    // Nothing is erased, so the store stays as the caller had it.
    if (save == Save::New) return;
    for (const char* lesson : {"MoveTut", "SwitchTut", "FirstTut", "FirstTutHand"}) Prefs::SetInt(lesson, 1);
    if (save == Save::MidGame) {
        ClearLevels(GameMode::Block, MID_GAME_LEVELS);
        ClearLevels(GameMode::Dungeon, MID_GAME_CHALLENGES);
        PrefInfo::SetCoin(4000);
        PrefInfo::SetHeart(2);
        PrefInfo::SetPlayerRank(1);
        return;
    }
    // The index doubles as the GameMode value, so `totalLevels` must keep the order of the enum.
    for (size_t mode = 0; mode < LevelManager::totalLevels.size(); ++mode) {
        ClearLevels(static_cast<GameMode>(mode), LevelManager::totalLevels[mode]);
    }
    PrefInfo::SetCoin(500'000);
    PrefInfo::SetHeart(20);
    PrefInfo::SetPlayerRank(8);
}

const std::vector<std::string>& SavedKeys() {
    static const std::vector<std::string> keys = {
        // Progress
        "TotalUnlockedLevel_@", "Stats_#_@", "QuestState#", "Round_#_0", "Coin", "Gem", "Heart", "HP", "Energy", "Key",
        "LastDieTime", "MagnetTime", "FreeHeart", "FreeMagnetCollect", "PlayerLevel", "PlayerRank",
        // Skins and swords
        "Skin0", "Sword", "Lock_0_#", "Lock_3_#", "AdCount#_#", "BuyCount", "TrialSkin", "BeforeTrialSkin",
        "LastTrialTime",
        // Rewards
        "LastSpinTime", "Spin", "FirstSpin", "DailyStreek", "LastRewardTime", "GiftProgress", "AchievementLevel#",
        "AchievementProgress#", "AchievementNotice_#_#",
        // What happens once
        "GemCheck", "NewUser", "CountSession", "MoveTut", "SwitchTut", "FirstTut", "FirstTutHand", "FirstSpinTut",
        "FirstDailyGiftTut", "FirstUpgradeTut", "Rate",
        // Settings
        "SoundOn", "MusicOn", "Music", "Vibration", "LowSettings", "RandomLevel", "Language",
        // Services
        "ATTPopupCount", "TimeToShowAds", "CountGameToShowAds", "AdSetting_level", "AdSetting_play",
        "AdSetting_time_normal", "AdSetting_time_reward", "level_show_rate", "NewGame", "SkinRescueSkip",
        "TimeBetweenPopup", "PopUpInternet"};
    return keys;
}

// Fills in the first placeholder and calls itself for the rest, so `Stats_#_@` gives 32 keys for
// each game mode. A key without placeholders ends the recursion and comes back alone.
std::vector<std::string> Expand(const std::string& key) {
    const size_t place = key.find_first_of("#@");
    if (place == std::string::npos) return {key};

    std::vector<std::string> keys;
    const auto fillIn = [&](std::string_view text) {
        // The replacement works on a copy, because `key` and `place` must hold for the next text.
        std::ranges::move(Expand(std::string(key).replace(place, 1, text)), std::back_inserter(keys));
    };
    if (key[place] == '@') {
        for (const char* mode : EnumNames(GameMode{})) fillIn(mode);
    } else {
        for (int number = 0; number < NUMBERS_IN_KEYS; ++number) fillIn(std::to_string(number));
    }
    return keys;
}

bool IsKnownKey(const std::string& key) {
    return std::ranges::any_of(SavedKeys(), [&](std::string pattern) {
        // `*` also matches empty or non-numeric text, so this is looser than Expand: `QuestState#`
        // covers `QuestState500` too. The pattern is taken by value, which leaves the shared list
        // intact.
        std::ranges::replace_if(
            pattern, [](char letter) { return letter == '#' || letter == '@'; }, '*');
        return fnmatch(pattern.c_str(), key.c_str(), 0) == 0;
    });
}
