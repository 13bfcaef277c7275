#pragma once

#include <string>

#include "engine/device/DateTime.h"
#include "framework/flow/GameMode.h"

/// The player's progress. Every getter reads the store and every setter writes it at once.
class PrefInfo {
public:
    /// The unlock types under which ownership is saved.
    static constexpr int SKIN = 0;
    static constexpr int SWORD = 3;
    static constexpr int NO_TRIAL = -1;

    // Levels

    /// The highest playable level: the cleared levels + 1.
    static int GetTotalUnlockedLevel(GameMode mode = GameMode::Block);
    static void SetTotalUnlockedLevel(int total, GameMode mode = GameMode::Block);
    /// Two digits: the stars, then the unlocked flag.
    static std::string GetLevelStats(int level, GameMode mode);
    static void SetLevelStats(int level, GameMode mode, int totalStar, bool isUnlocked);
    static int GetLevelStars(int level, GameMode mode) { return GetLevelStats(level, mode).front() - '0'; }
    static bool IsQuestFinished(int level);
    static void SetQuestFinished(int level);
    static void SetRound(int level, GameMode mode, int round);
    static bool IsRoundFinished(int level, GameMode mode, int stage);
    static void SetRoundFinished(int level, GameMode mode, int stage);
    /// The first stage that is not finished.
    static int GetMaxRound(int level, GameMode mode);
    static int GetTotalStar(GameMode mode);
    static void SetTotalStar(int total, GameMode mode);
    static int GetTotalLevel(GameMode mode);
    static void SetTotalLevel(int total, GameMode mode);
    static int GetLandLevel(int id);
    static void SetLandLevel(int id, int level);

    // Currencies and lives

    static int GetCoin();
    static void SetCoin(int coin);
    static void AddCoin(int total);
    static int GetGem();
    static void SetGem(int gem);
    static void AddGem(int c);
    static int GetHeart();
    static void SetHeart(int heart);
    static int GetHP();
    static void SetHP(int hp);
    static int GetEnergy();
    static void SetEnergy(int energy);
    static void SetKey(int keys);
    static DateTime GetLastDieTime();
    static void SetLastDieTime(DateTime time);
    static float GetLastRefillTime();
    static void SetLastRefillTime(float time);
    static int GetHint();
    static void SetHint(int key);
    static bool IsHint(int level, GameMode mode);
    static void SetHint(int level, GameMode mode, bool active);

    // Skins and swords

    /// There is one worn skin, whatever the type.
    static int GetCurrentSkin(int type = SKIN);
    static void SetCurrentSkin(int c, int type = SKIN);
    static int GetCurrentSword();
    static void SetCurrentSword(int id);
    static bool IsUnlocked(int id, int type);
    static void SetUnlocked(int id, bool active, int type);
    static int GetTrialSkin();
    static void SetTrialSkin(int id);
    static int GetBeforeTrialSkin();
    static void SetBeforeTrialSkin(int id);
    /// Long ago when it is missing, so that a trial without a start has run out.
    static DateTime GetLastTrialTime();
    static void SetLastTrialTime(DateTime time);
    static int GetAdCount(int id, int type);
    static void SetAdCount(int id, int type, int adCount);
    static int GetPlayerLevel();
    static void SetPlayerLevel(int level);
    static int GetPlayerRank();
    static void SetPlayerRank(int rank);
    static bool GetItemStatus(int id);
    static void SetItemStatus(int id, bool owned);
    static bool IsSwordUnlocked(int id);
    static void SetSwordUnlocked(int id, bool unlocked);

    // Rewards

    /// Saves and gives yesterday when it is missing.
    static DateTime GetLastSpinTime();
    static void SetLastSpinTime(DateTime time);
    static int GetSpin();
    static void SetSpin(int spin);
    static int GetAchivementLevel(int id);
    static void SetAchivementLevel(int id, int c);
    static int GetAchivementProgress(int id);
    /// Also lets the achievement panel announce a step that has been reached.
    static void SetAchivementProgress(int id, int c);
    static int GetDailyStreak();
    static void SetDailyStreak(int days);
    /// A date. Saves and gives the day before yesterday when it is missing.
    static DateTime GetLastRewardTime();
    static void SetNextRewardTime(DateTime time);
    static int GetRewardProgress();
    static void SetRewardProgress(int progress);

    // The player

    static int GetPlayTime(int id);
    static void SetPlayTime(int time, int id);
    static void IncreasePlayTime(int am, int id);
    static float GetIQ();
    static void SetIQ(float iq);
    static std::string GetName();
    static void SetName(const std::string& name);
    static float GetSensitivity();
    static void SetSensitivity(float sensitivity);
};
