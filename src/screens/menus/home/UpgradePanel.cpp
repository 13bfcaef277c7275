/*
 * Shows the sword's rank, damage, price and progress, and upgrades it for coins or for an ad. Both
 * ways end in Upgrade, which leaves the texts alone: they follow the events subscribed to in
 * OnEnable. Those subscriptions last only while the panel is enabled.
 */
#include "screens/menus/home/UpgradePanel.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/UpgradeManager.h"
#include "gameplay/hero/PlayerController.h"
#include "screens/level/hud/BossWarning.h"
#include "screens/menus/counters/CoinShopPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float SWORD_RAISED_SECONDS = 2;
constexpr float NOTICE_DELAY = 1;

}  // namespace

void UpgradePanel::Describe(Schema<UpgradePanel>& schema) {
    schema.Required("rankText", &UpgradePanel::rankText).Required("nextRankText", &UpgradePanel::nextRankText);
    schema.Required("priceText", &UpgradePanel::priceText).Required("damageText", &UpgradePanel::damageText);
    schema.Required("upgradeSFX", &UpgradePanel::upgradeSFX).Required("noCoinSFX", &UpgradePanel::noCoinSFX);
    schema.Required("progressBar", &UpgradePanel::progressBar).Field("anim", &UpgradePanel::anim);
    schema.Required("levelUpPS", &UpgradePanel::levelUpPS).Required("upgradePS", &UpgradePanel::upgradePS);
    schema.Required("levelUpNoti", &UpgradePanel::levelUpNoti);
    schema.Required("upgradeByCoinBtn", &UpgradePanel::upgradeByCoinBtn);
    schema.Required("upgradeByAdBtn", &UpgradePanel::upgradeByAdBtn);
    schema.Operation("OnUse", &UpgradePanel::OnUse).Operation("OnUseByAd", &UpgradePanel::OnUseByAd);
}

void UpgradePanel::OnEnable() {
    updates.push_back(UpgradeManager::onUpgrade.Subscribe([this](int level, int rank) { OnUpgrade(level, rank); }));
    updates.push_back(UpgradeManager::onLevelUp.Subscribe([this] { OnLevelUp(); }));
    updates.push_back(CoinManager::onUpdate.Subscribe([this](const auto&, const auto&) { CheckState(); }));
    // The events report only later changes, so what happened while the panel was disabled has to
    // be read here.
    OnUpgrade(UpgradeManager::Instance->GetCurrentLevel(), UpgradeManager::Instance->GetRank());
    CheckState();
}

void UpgradePanel::OnDisable() {
    // Dropping the subscriptions ends the callbacks, which hold `this`. OnEnable adds new ones
    // each time, so without this they would pile up.
    updates.clear();
    if (levelUpNoti) levelUpNoti->Cancel();
}

void UpgradePanel::OnUpgrade(int level, int rank) {
    // Widened before the addition, so that a very high rank can't overflow an int.
    const int64_t nextRank = int64_t{rank} + 2;
    rankText->SetText(std::to_string(UpgradeManager::ShownRank(rank)));
    nextRankText->SetText(std::to_string(nextRank));
    damageText->SetText(std::to_string(PlayerController::BASE_DAMAGE + int64_t{rank} * PlayerController::DAMAGE_STEP));
    priceText->SetText(fmt::format("{}<sprite=0>", UpgradeManager::Instance->GetUpgradePrice()));
    // The bar is full at a level of `rank` + 2: at rank 3, level 2 fills 2 / 5 = 0.4. The casts
    // prevent an integer division, which would give 0.
    progressBar->fill = static_cast<float>(level) / static_cast<float>(nextRank);
}

void UpgradePanel::CheckState() {
    // Without this setting, both buttons stay as they are.
    if (!AnalyticsManager::Instance->config.homeUpgradeAd) return;
    const bool canAfford = UpgradeManager::Instance->CanAfford();
    upgradeByCoinBtn->SetActive(canAfford);
    upgradeByAdBtn->SetActive(!canAfford);
}

void UpgradePanel::OnLevelUp() {
    levelUpPS->Play();
    // The notice comes with a delay of a second, which is why OnDisable cancels it.
    levelUpNoti->Show(NOTICE_DELAY);
    if (!anim) return;
    anim->PlayThenLoop(0, "sword/upgrade", "sword/upgrade3");
    // The clip before this one loops and has no end of its own, so the delay decides how long the
    // sword stays raised.
    anim->Queue(0, "sword/upgrade4", false, SWORD_RAISED_SECONDS);
    anim->QueueLoop(0, "sword/idle1");
}

void UpgradePanel::OnUse() {
    // Too few coins lead to the coin shop, with nothing charged or upgraded.
    if (!UpgradeManager::Instance->CanAfford()) {
        CoinShopPanel::Instance->SetUp();
        return SoundManager::Instance->PlaySFX(noCoinSFX);
    }
    CoinManager::Instance->AddCoin(-UpgradeManager::Instance->GetUpgradePrice());
    Upgrade();
    // Checked again after the upgrade, so that the buttons reflect the state it leaves behind.
    CheckState();
}

void UpgradePanel::OnUseByAd() {
    // Goes straight to Upgrade, so no coins are taken on this path.
    MasterControl::Instance->WatchAdFor(this, &UpgradePanel::Upgrade);
}

void UpgradePanel::Upgrade() {
    UpgradeManager::Instance->Upgrade();
    SoundManager::Instance->PlaySFX(upgradeSFX);
    upgradePS->Play();
}
