/*
 * Turns events of the game into saved achievement progress. `OnCreate` first catches up with the
 * saved rank and levels, then listens for what comes later. Kills, coins and hearts are added up,
 * while rank and levels are taken at their current value. Both kinds end in `RaiseTo`, so nothing
 * here lowers saved progress.
 */
#include "screens/menus/achievements/AchievementTracker.h"

#include "framework/flow/GameController.h"
#include "framework/flow/TapLevelMap.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"
#include "framework/progress/UpgradeManager.h"

namespace {

/// The ids in `tables/achievements.yaml`.
enum Achievement { MONSTERS_KILLED, COINS_GAINED, HEARTS_GAINED, SWORD_RANK, LEVELS_CLEARED };

void RaiseTo(Achievement id, int progress) {
    // With 50 saved, adding -5 asks for 45, and the 50 stays.
    if (progress > PrefInfo::GetAchivementProgress(id)) PrefInfo::SetAchivementProgress(id, progress);
}

/// A loss takes nothing away.
void Add(Achievement id, int amount) {
    RaiseTo(id, SaturatingAdd(PrefInfo::GetAchivementProgress(id), amount));
}

void CountClearedLevels() {
    // The newest unlocked level is not cleared yet, so 8 unlocked count as 7. The number is worked
    // out afresh, so a repeated call counts nothing twice.
    RaiseTo(LEVELS_CLEARED, PrefInfo::GetTotalUnlockedLevel() - 1);
}

}  // namespace

void AchievementTracker::OnCreate() {
    // The panels are not set up yet, so catching up with an older save brings no notice.
    RaiseTo(SWORD_RANK, UpgradeManager::ShownRank(PrefInfo::GetPlayerRank()));
    CountClearedLevels();

    Listen(TapLevelMap::onKill, [](Monster&) { Add(MONSTERS_KILLED, 1); });
    Listen(CoinManager::onAdded, [](int coins) { Add(COINS_GAINED, coins); });
    Listen(HeartManager::onAdded, [](int hearts) { Add(HEARTS_GAINED, hearts); });
    Listen(UpgradeManager::onUpgrade, [](int, int rank) { RaiseTo(SWORD_RANK, UpgradeManager::ShownRank(rank)); });
    Listen(GameController::onLevelCleared, CountClearedLevels);
}
