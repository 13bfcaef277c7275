/*
 * Reads both totals from `PrefInfo` at start, then sends each change through `UpdateCoin` or
 * `UpdateGem`, which announce first and save after.
 */
#include "framework/progress/CoinManager.h"

#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"

void CoinManager::OnStart() {
    currentCoin = PrefInfo::GetCoin();
    currentGem = PrefInfo::GetGem();
    Announce();
}

void CoinManager::AddCoin(int amount) {
    // With 100 coins, adding -30 raises -30 while `GetCoin` still gives 100; then `onUpdate`
    // brings "70". Calling `UpdateCoin` directly skips this event.
    onAdded.Raise(amount);
    UpdateCoin(SaturatingAdd(currentCoin, amount));
}

void CoinManager::AddGem(int amount) {
    UpdateGem(SaturatingAdd(currentGem, amount));
}

void CoinManager::UpdateCoin(int coin) {
    currentCoin = coin;
    Announce();
    PrefInfo::SetCoin(currentCoin);
}

void CoinManager::UpdateGem(int gem) {
    currentGem = gem;
    Announce();
    PrefInfo::SetGem(currentGem);
}

void CoinManager::Announce() const {
    onUpdate.Raise(std::to_string(currentCoin), std::to_string(currentGem));
}
