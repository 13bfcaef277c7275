#pragma once

#include "engine/scene/Component.h"
#include "framework/progress/SaturatingAdd.h"

/// The sword's rank, and the upgrades bought toward the next one.
class UpgradeManager : public Component {
public:
    static inline Ref<UpgradeManager> Instance;
    /// The level, then the rank.
    static inline Event<int, int> onUpgrade;
    static inline Event<> onLevelUp;

    /// How many upgrades lead from a rank to the next.
    static constexpr int UpgradesInRank(int rank) { return rank == 0 ? 1 : rank + 2; }
    /// The rank as the player is shown it, which counts from 1.
    static constexpr int ShownRank(int rank) { return SaturatingAdd(rank, 1); }

    /// Paying is the caller's business.
    void Upgrade();
    int GetUpgradePrice() const;
    bool CanAfford() const;
    int GetCurrentLevel() const { return currentLevel; }
    int GetRank() const { return currentRank; }

    int currentLevel = 0;
    int currentRank = 0;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    int basePrice = 400;
};

/// The price of one upgrade in a hand-made price list.
struct UpgradeData {
    static void Describe(Schema<UpgradeData>& schema);

    int level = 0;
    int requireCoin = 0;
};

struct UpgradeDataList {
    static void Describe(Schema<UpgradeDataList>& schema);

    std::vector<UpgradeData> list;
};
