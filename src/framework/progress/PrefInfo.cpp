/*
 * Maps the player's progress to string keys in the Prefs store. The KeyOf overloads and StageKey
 * append a level, id, type or mode to a stem, and a getter and its setter have to build the same
 * key, or the saved value is no longer found. Missing entries read as a fallback chosen per
 * getter, and the spin and reward dates also save theirs on the first read. Many counts pass
 * through GetCount, which bounds what comes out of the store, while the Add and Increase methods
 * use SaturatingAdd for the sum.
 */
#include "framework/progress/PrefInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/device/Prefs.h"
#include "framework/progress/SaturatingAdd.h"
#include "screens/menus/achievements/AchievementPanel.h"

namespace {

// Bounds the search in GetMaxRound: stages run from 0 to 5.
constexpr int STAGE_COUNT = 6;

std::string KeyOf(std::string_view stem, int number) {
    return fmt::format("{}{}", stem, number);
}
std::string KeyOf(std::string_view stem, GameMode mode) {
    return fmt::format("{}{}", stem, NameOf(mode));
}
// The separator keeps number pairs apart: 1 and 12 give "1_12", 11 and 2 give "11_2", where plain
// joining would give "112" for both.
std::string KeyOf(std::string_view stem, int first, int second) {
    return fmt::format("{}{}_{}", stem, first, second);
}
std::string KeyOf(std::string_view stem, int level, GameMode mode) {
    return fmt::format("{}{}_{}", stem, level, NameOf(mode));
}
// Level 3, stage 2 gives "Round3_", the mode's name, then "_2". SetRound uses the stem "Round_"
// with the mode as a number, so the two kinds of key stay distinct.
std::string StageKey(int level, GameMode mode, int stage) {
    return fmt::format("{}_{}", KeyOf("Round", level, mode), stage);
}

/// A saved count, kept where counting on from it cannot overflow.
int GetCount(std::string_view key, int fallback = 0, int least = 0) {
    // The fallback is clamped as well. A stored -4 reads as 0 with the default least, and anything
    // above 1073741823 reads as 1073741823, so even the sum of two such counts fits an int.
    return std::clamp(Prefs::GetInt(key, fallback), least, std::numeric_limits<int>::max() / 2);
}

// Accepts exactly one digit for the stars followed by 0 or 1: "31" passes, while "", "3" and "32"
// do not.
bool IsLevelStats(std::string_view text) {
    return text.size() == 2 && text[0] >= '0' && text[0] <= '9' && (text[1] == '0' || text[1] == '1');
}

}  // namespace

// The lower bound of 1 keeps the first level playable even when a smaller number has been stored.
int PrefInfo::GetTotalUnlockedLevel(GameMode mode) {
    return GetCount(KeyOf("TotalUnlockedLevel_", mode), 1, 1);
}
void PrefInfo::SetTotalUnlockedLevel(int total, GameMode mode) {
    Prefs::SetInt(KeyOf("TotalUnlockedLevel_", mode), total);
}

std::string PrefInfo::GetLevelStats(int level, GameMode mode) {
    std::string stats = Prefs::GetString(KeyOf("Stats_", level, mode));
    // Text of another shape is replaced as a whole, so callers get two characters every time and
    // GetLevelStars can take the front one without a check. The replacement has no stars and
    // unlocks level 1 only.
    if (IsLevelStats(stats)) return stats;
    return level == 1 ? "01" : "00";
}

// The star count has to stay within 0 to 9. Three stars on an unlocked level are saved as "31"; a
// longer number would make three characters, which GetLevelStats rejects in favour of its
// fallback.
void PrefInfo::SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked) {
    Prefs::SetString(KeyOf("Stats_", level, mode), fmt::format("{0}{1}", totalStar, isUnlocked ? 1 : 0));
}

bool PrefInfo::IsQuestFinished(int level) {
    return Prefs::GetInt(KeyOf("QuestState", level)) == 1;
}
void PrefInfo::SetQuestFinished(int level) {
    Prefs::SetInt(KeyOf("QuestState", level), 1);
}

void PrefInfo::SetRound(int level, GameMode mode, int round) {
    Prefs::SetInt(KeyOf("Round_", level, static_cast<int>(mode)), round);
}

bool PrefInfo::IsRoundFinished(int level, GameMode mode, int stage) {
    return Prefs::GetInt(StageKey(level, mode, stage)) == 1;
}

void PrefInfo::SetRoundFinished(int level, GameMode mode, int stage) {
    Prefs::SetInt(StageKey(level, mode, stage), 1);
}

int PrefInfo::GetMaxRound(int level, GameMode mode) {
    // Counts finished stages from 0 up to the first gap: with 0, 1 and 3 finished the result is 2.
    // When all are finished it is 6, which is one past the last stage.
    int stage = 0;
    while (stage < STAGE_COUNT && IsRoundFinished(level, mode, stage)) ++stage;
    return stage;
}

int PrefInfo::GetTotalStar(GameMode mode) {
    return Prefs::GetInt(KeyOf("TotalStar_", mode));
}
void PrefInfo::SetTotalStar(int total, GameMode mode) {
    Prefs::SetInt(KeyOf("TotalStar_", mode), total);
}

int PrefInfo::GetTotalLevel(GameMode mode) {
    return Prefs::GetInt(KeyOf("TotalLevel_", mode), 1);
}
void PrefInfo::SetTotalLevel(int total, GameMode mode) {
    Prefs::SetInt(KeyOf("TotalLevel_", mode), total);
}

int PrefInfo::GetLandLevel(int id) {
    // The fallback of -1 tells a land without a saved level from one saved at level 0.
    return Prefs::GetInt(KeyOf("LandLevel_", id), -1);
}
void PrefInfo::SetLandLevel(int id, int level) {
    Prefs::SetInt(KeyOf("LandLevel_", id), level);
}

int PrefInfo::GetCoin() {
    // A negative balance reads as 0, but there is no upper cut as in GetCount, so AddCoin depends
    // on SaturatingAdd near the int limit.
    return std::max(Prefs::GetInt("Coin"), 0);
}
void PrefInfo::SetCoin(int coin) {
    Prefs::SetInt("Coin", coin);
}
void PrefInfo::AddCoin(int total) {
    // A negative total spends. Taking 80 from 50 stores -30, which GetCoin reads as 0, so the next
    // addition starts from 0 and carries no debt.
    SetCoin(SaturatingAdd(GetCoin(), total));
}

int PrefInfo::GetGem() {
    return std::max(Prefs::GetInt("Gem"), 0);
}
void PrefInfo::SetGem(int gem) {
    Prefs::SetInt("Gem", gem);
}
void PrefInfo::AddGem(int c) {
    SetGem(SaturatingAdd(GetGem(), c));
}

int PrefInfo::GetHeart() {
    // A new player starts with one heart; a saved 0 stays 0, because the fallback stands in only
    // for a missing entry.
    return GetCount("Heart", 1);
}
void PrefInfo::SetHeart(int heart) {
    Prefs::SetInt("Heart", heart);
}

int PrefInfo::GetHP() {
    return GetCount("HP", 5);
}
void PrefInfo::SetHP(int hp) {
    Prefs::SetInt("HP", hp);
}

int PrefInfo::GetEnergy() {
    return GetCount("Energy", 3);
}
void PrefInfo::SetEnergy(int energy) {
    Prefs::SetInt("Energy", energy);
}

void PrefInfo::SetKey(int keys) {
    Prefs::SetInt("Key", keys);
}

DateTime PrefInfo::GetLastDieTime() {
    // The fallback is not saved, so until SetLastDieTime is called each read gives the current
    // moment.
    return Prefs::GetDateTime("LastDieTime").value_or(DateTime::Now());
}
void PrefInfo::SetLastDieTime(DateTime time) {
    Prefs::SetDateTime("LastDieTime", time);
}

float PrefInfo::GetLastRefillTime() {
    return Prefs::GetFloat("LastRT", 1);
}
void PrefInfo::SetLastRefillTime(float time) {
    Prefs::SetFloat("LastRT", time);
}

int PrefInfo::GetHint() {
    return Prefs::GetInt("TotalHint", 1);
}
void PrefInfo::SetHint(int key) {
    Prefs::SetInt("TotalHint", key);
}

bool PrefInfo::IsHint(int level, GameMode mode) {
    // Shares the stem "Hint" with no other count: the number of hints from the one-argument-free
    // GetHint lives under "TotalHint".
    return Prefs::GetInt(KeyOf("Hint", level, mode)) == 1;
}
void PrefInfo::SetHint(int level, GameMode mode, bool active) {
    Prefs::SetInt(KeyOf("Hint", level, mode), active);
}

int PrefInfo::GetCurrentSkin(int /*type*/) {
    return Prefs::GetInt("Skin0");
}
void PrefInfo::SetCurrentSkin(int c, int /*type*/) {
    Prefs::SetInt("Skin0", c);
}

int PrefInfo::GetCurrentSword() {
    return Prefs::GetInt("Sword");
}
void PrefInfo::SetCurrentSword(int id) {
    Prefs::SetInt("Sword", id);
}

bool PrefInfo::IsUnlocked(int id, int type) {
    // Entry 0 of the skins and of the swords is owned without a save; other types need a stored
    // flag even for id 0. The key puts the type before the id, so skin 2 is "Lock_0_2".
    return (id == 0 && (type == SKIN || type == SWORD)) || Prefs::GetInt(KeyOf("Lock_", type, id)) != 0;
}

void PrefInfo::SetUnlocked(int id, bool active, int type) {
    Prefs::SetInt(KeyOf("Lock_", type, id), active);
}

int PrefInfo::GetTrialSkin() {
    return Prefs::GetInt("TrialSkin", NO_TRIAL);
}
void PrefInfo::SetTrialSkin(int id) {
    Prefs::SetInt("TrialSkin", id);
}

int PrefInfo::GetBeforeTrialSkin() {
    return Prefs::GetInt("BeforeTrialSkin");
}
void PrefInfo::SetBeforeTrialSkin(int id) {
    Prefs::SetInt("BeforeTrialSkin", id);
}

DateTime PrefInfo::GetLastTrialTime() {
    return Prefs::GetDateTime("LastTrialTime").value_or(DateTime());
}
void PrefInfo::SetLastTrialTime(DateTime time) {
    Prefs::SetDateTime("LastTrialTime", time);
}

int PrefInfo::GetAdCount(int id, int type) {
    // Here the id comes before the type, the reverse of the "Lock_" keys: id 2 of type 0 is
    // "AdCount2_0".
    return GetCount(KeyOf("AdCount", id, type));
}
void PrefInfo::SetAdCount(int id, int type, int adCount) {
    Prefs::SetInt(KeyOf("AdCount", id, type), adCount);
}

int PrefInfo::GetPlayerLevel() {
    return GetCount("PlayerLevel");
}
void PrefInfo::SetPlayerLevel(int level) {
    Prefs::SetInt("PlayerLevel", level);
}

int PrefInfo::GetPlayerRank() {
    return GetCount("PlayerRank");
}
void PrefInfo::SetPlayerRank(int rank) {
    Prefs::SetInt("PlayerRank", rank);
}

bool PrefInfo::GetItemStatus(int id) {
    // Item 0 counts as owned whatever is stored, so SetItemStatus cannot take it away.
    return id == 0 || Prefs::GetInt(KeyOf("Equipment_", id)) != 0;
}
void PrefInfo::SetItemStatus(int id, bool owned) {
    Prefs::SetInt(KeyOf("Equipment_", id), owned);
}

bool PrefInfo::IsSwordUnlocked(int id) {
    // These flags have their own "Sword_" keys, apart from the "Lock_3_" keys that IsUnlocked
    // reads for SWORD and from "Sword", which holds the worn one.
    return id == 0 || Prefs::GetInt(KeyOf("Sword_", id)) != 0;
}
void PrefInfo::SetSwordUnlocked(int id, bool unlocked) {
    Prefs::SetInt(KeyOf("Sword_", id), unlocked);
}

DateTime PrefInfo::GetLastSpinTime() {
    // Saving the seed fixes it: later reads return the same moment instead of a yesterday that
    // moves along with the clock.
    if (!Prefs::GetDateTime("LastSpinTime")) SetLastSpinTime(DateTime::Now().AddDays(-1));
    return Prefs::GetDateTime("LastSpinTime").value_or(DateTime());
}

void PrefInfo::SetLastSpinTime(DateTime time) {
    Prefs::SetDateTime("LastSpinTime", time);
}

int PrefInfo::GetSpin() {
    return Prefs::GetInt("Spin");
}
void PrefInfo::SetSpin(int spin) {
    Prefs::SetInt("Spin", spin);
}

int PrefInfo::GetAchivementLevel(int id) {
    return GetCount(KeyOf("AchievementLevel", id));
}
void PrefInfo::SetAchivementLevel(int id, int c) {
    Prefs::SetInt(KeyOf("AchievementLevel", id), c);
}

int PrefInfo::GetAchivementProgress(int id) {
    return GetCount(KeyOf("AchievementProgress", id));
}

void PrefInfo::SetAchivementProgress(int id, int c) {
    // Saved before the panel is called, so that a Check which reads the store finds the new count.
    // Without a panel instance the progress is still kept.
    Prefs::SetInt(KeyOf("AchievementProgress", id), c);
    if (AchievementPanel::Instance) AchievementPanel::Instance->Check(id);
}

int PrefInfo::GetDailyStreak() {
    // The key is spelled "DailyStreek" in the getter and the setter alike; changing it would leave
    // saved streaks behind.
    return GetCount("DailyStreek");
}
void PrefInfo::SetDailyStreak(int days) {
    Prefs::SetInt("DailyStreek", days);
}

DateTime PrefInfo::GetLastRewardTime() {
    // The seed goes through SetNextRewardTime, which writes the very key that is read here despite
    // its name.
    if (!Prefs::GetDateTime("LastRewardTime")) SetNextRewardTime(DateTime::Now().AddDays(-2));
    return Prefs::GetDateTime("LastRewardTime").value_or(DateTime());
}

void PrefInfo::SetNextRewardTime(DateTime time) {
    // Written as text but read back by GetDateTime, so the form that ToDateString gives has to
    // remain one that GetDateTime can parse.
    Prefs::SetString("LastRewardTime", time.ToDateString());
}

int PrefInfo::GetRewardProgress() {
    return GetCount("GiftProgress");
}
void PrefInfo::SetRewardProgress(int progress) {
    Prefs::SetInt("GiftProgress", progress);
}

int PrefInfo::GetPlayTime(int id) {
    return Prefs::GetInt(KeyOf("PlayTime", id));
}
void PrefInfo::SetPlayTime(int time, int id) {
    Prefs::SetInt(KeyOf("PlayTime", id), time);
}
void PrefInfo::IncreasePlayTime(int am, int id) {
    // GetPlayTime returns the stored number unbounded, so the sum is what has to stop at the int
    // limit.
    SetPlayTime(SaturatingAdd(GetPlayTime(id), am), id);
}

float PrefInfo::GetIQ() {
    return Prefs::GetFloat("IQ", 85);
}
void PrefInfo::SetIQ(float iq) {
    Prefs::SetFloat("IQ", iq);
}

std::string PrefInfo::GetName() {
    return Prefs::GetString("PlayerName", "You");
}
void PrefInfo::SetName(const std::string& name) {
    Prefs::SetString("PlayerName", name);
}

float PrefInfo::GetSensitivity() {
    return Prefs::GetFloat("Sensitivity", 0.5f);
}
void PrefInfo::SetSensitivity(float sensitivity) {
    Prefs::SetFloat("Sensitivity", sensitivity);
}
