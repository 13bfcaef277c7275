#pragma once

#include "engine/scene/Component.h"

/// The player's coins and gems. Every change is announced and saved at once.
class CoinManager : public Component {
public:
    static inline Ref<CoinManager> Instance;
    /// Both totals, coins first, as decimal texts.
    static inline Event<const std::string&, const std::string&> onUpdate;
    /// A change of the coins, before the total has it. Negative when spending.
    static inline Event<int> onAdded;

    /// Spending is not refused: test `currentCoin` first.
    void AddCoin(int amount);
    void AddGem(int amount);
    void UpdateCoin(int coin);
    void UpdateGem(int gem);
    int GetCoin() const { return currentCoin; }
    int GetGem() const { return currentGem; }

    // Every screen has counters of its own, so there is nothing here to show or hide.
    void Show(int /*index*/) {}
    void Hide(int /*index*/) {}
    void ShowGem(int /*index*/) {}
    void HideGem(int /*index*/) {}

    int currentCoin = 1000;
    int currentGem = 0;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void Announce() const;
};
