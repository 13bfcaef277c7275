/*
 * Holds the upgrade level and rank, loads them from PrefInfo at the start and saves both after
 * each upgrade. The price depends on the rank alone. A buyer checks CanAfford, pays, then calls
 * Upgrade, which does not look at the coins itself.
 */
#include "framework/progress/UpgradeManager.h"

#include "engine/content/Schema.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"
#include "services/analytics/AnalyticsManager.h"

void UpgradeManager::OnStart() {
    currentLevel = PrefInfo::GetPlayerLevel();
    currentRank = PrefInfo::GetPlayerRank();
    // Lets listeners show the loaded values without waiting for a purchase.
    onUpgrade.Raise(currentLevel, currentRank);
}

void UpgradeManager::Upgrade() {
    // Rank 0 needs 1 upgrade, rank 1 needs 3 and rank 2 needs 4. The level restarts at 0 with each
    // new rank.
    if (++currentLevel >= UpgradesInRank(currentRank)) {
        currentLevel = 0;
        ++currentRank;
        // Listeners see the new rank in the members here, but PrefInfo still holds the old values
        // until the two saves below.
        onLevelUp.Raise();
        AnalyticsManager::Instance->LogEvent("UPGRADE_" + AnalyticsManager::GetLevel(currentRank));
    }
    PrefInfo::SetPlayerLevel(currentLevel);
    PrefInfo::SetPlayerRank(currentRank);
    onUpgrade.Raise(currentLevel, currentRank);
}

int UpgradeManager::GetUpgradePrice() const {
    // Ranks 0 and 1 both cost 400, rank 3 costs 1200. Multiplying in 64 bits lets Saturated cut a
    // huge price instead of overflowing.
    return Saturated(int64_t{basePrice} * std::max(currentRank, 1));
}

bool UpgradeManager::CanAfford() const {
    return CoinManager::Instance->GetCoin() >= GetUpgradePrice();
}

void UpgradeData::Describe(Schema<UpgradeData>& schema) {
    schema.Required("level", &UpgradeData::level).Required("requireCoin", &UpgradeData::requireCoin);
}

void UpgradeDataList::Describe(Schema<UpgradeDataList>& schema) {
    schema.Field("list", &UpgradeDataList::list);
}
