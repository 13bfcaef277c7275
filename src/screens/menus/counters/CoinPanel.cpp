/*
 * Shows the balance of coins or gems and animates its changes. Events from `CoinManager` drive it:
 * an update rewrites the number and bounces the icon, and an addition pops up the difference
 * beside it. `OnStart` fetches the first amounts itself, and `OnEnable` clears what an earlier
 * animation may have left.
 */
#include "screens/menus/counters/CoinPanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/CoinManager.h"
#include "screens/menus/counters/CoinShopPanel.h"
#include "screens/menus/counters/PlusText.h"

namespace {

constexpr int BOUNCE_FRAMES = 5;
constexpr float BOUNCE_SWELL = 0.34f;
constexpr int POP_HALF_WAVES = 3;

}  // namespace

void CoinPanel::Describe(Schema<CoinPanel>& schema) {
    schema.Required("coinText", &CoinPanel::coinText).Required("plusText", &CoinPanel::plusText);
    schema.Required("coinTransform", &CoinPanel::coinTransform);
    schema.Field("isPersistant", &CoinPanel::isPersistant).Field("isGem", &CoinPanel::isGem);
    schema.Operation("OpenShop", &CoinPanel::OpenShop);
    schema.Operation("Show", &CoinPanel::Show).Operation("Hide", &CoinPanel::Hide);
}

void CoinPanel::OnCreate() {
    Listen(CoinManager::onUpdate, &CoinPanel::UpdateCoin);
    Listen(CoinManager::onAdded, &CoinPanel::OnAdded);
}

void CoinPanel::OnEnable() {
    plusText->SetText("");
    coinTransform->SetLocalScale(1);
}

void CoinPanel::OnStart() {
    UpdateCoin(std::to_string(CoinManager::Instance->GetCoin()), std::to_string(CoinManager::Instance->GetGem()));
}

void CoinPanel::UpdateCoin(const std::string& amount, const std::string& amountGem) {
    // The event carries both balances, and each counter picks its own.
    coinText->SetText(isGem ? amountGem : amount);
    Start(DoBounce());
}

Routine CoinPanel::DoBounce() {
    for (int frame = 1; frame <= BOUNCE_FRAMES; ++frame) {
        // The angle runs from 63 to 135 degrees in steps of 18, so the scale goes 1.23, 1.33,
        // 1.33, 1.23, 1.05.
        coinTransform->SetLocalScale(std::sin(PI / 4 + PI / 10 * static_cast<float>(frame)) + BOUNCE_SWELL);
        co_await NextFrame();
    }
    // The last step ends near 1.05, so the exact size is put back here.
    coinTransform->SetLocalScale(1);
}

void CoinPanel::OnAdded(int amount) {
    ShowPlusText(amount);
}

void CoinPanel::ShowPlusText(int amount) {
    // Ends a pop that is still running, so that two of them do not animate the same label. It must
    // come before `Start`, or it would stop the new pop as well.
    StopAllRoutines();
    Start(PopPlusText(plusText, amount, "<sprite=0>", POP_HALF_WAVES));
}

void CoinPanel::OpenShop() {
    SoundManager::Instance->PlayClickSFX();
    CoinShopPanel::Instance->SetUp();
}

void CoinPanel::Show() {
    if (!isPersistant) node->SetActive(true);
}

void CoinPanel::Hide() {
    if (!isPersistant) node->SetActive(false);
}
