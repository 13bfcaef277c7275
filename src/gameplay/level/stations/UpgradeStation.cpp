/*
 * Sells hero upgrades for coins or for an ad, and shows rank, damage and price on a board. Offer
 * opens the board and Withdraw closes it; OnUse charges coins if they suffice and otherwise turns
 * to OnUseByAd. Both ways call Upgrade on the manager before Celebrate, which reads the new level
 * from it. OnUpgrade refreshes the figures, and CheckState chooses which of the two buttons is
 * seen.
 */
#include "gameplay/level/stations/UpgradeStation.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/motion/Easing.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/UpgradeManager.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "screens/level/hud/GameUI.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float BOARD_DELAY = 0.3f;

}  // namespace

void UpgradeStation::Describe(Schema<UpgradeStation>& schema) {
    schema.Extends<HummingObject>()
        .Required("infoUITransform", &UpgradeStation::infoUITransform)
        .Required("rankText", &UpgradeStation::rankText)
        .Required("nextRankText", &UpgradeStation::nextRankText)
        .Required("damageText", &UpgradeStation::damageText)
        .Required("priceText", &UpgradeStation::priceText)
        .Required("progressBar", &UpgradeStation::progressBar)
        .Required("upgradeByCoinBtn", &UpgradeStation::upgradeByCoinBtn)
        .Required("upgradeByAdBtn", &UpgradeStation::upgradeByAdBtn)
        .Field("upgradeSFX", &UpgradeStation::upgradeSFX)
        .Field("upgradeSFX2", &UpgradeStation::upgradeSFX2)
        .Field("activeSFX", &UpgradeStation::activeSFX)
        .Required("lightSRs", &UpgradeStation::lightSRs)
        .Required("glowPS", &UpgradeStation::glowPS)
        .Required("upgradePS", &UpgradeStation::upgradePS);
}

void UpgradeStation::OnStart() {
    StartHumming();
    Listen(UpgradeManager::onUpgrade, &UpgradeStation::OnUpgrade);
    // Listening covers only later upgrades, so the board is filled once by hand with the present
    // values.
    OnUpgrade(UpgradeManager::Instance->currentLevel, UpgradeManager::Instance->currentRank);
    CheckState();
    // No hero stands here yet, so the use button must not promise an ad at the next lever.
    GameUI::Instance->ChangeUse(false);
}

void UpgradeStation::OnUpgrade(int level, int rank) {
    const int64_t damage = PlayerController::BASE_DAMAGE + int64_t{PlayerController::DAMAGE_STEP} * rank;
    rankText->SetText(std::to_string(UpgradeManager::ShownRank(rank)));
    nextRankText->SetText(std::to_string(rank + 2));
    damageText->SetText(fmt::format("{}-{}", damage, damage + PlayerController::DAMAGE_STEP));
    priceText->SetText(fmt::format("{}<sprite=0>", UpgradeManager::Instance->GetUpgradePrice()));
    // The bar is full at rank + 2 levels: level 1 fills 1/2 of it at rank 0 and 1/3 at rank 1.
    // Without the casts, integer division would give 0 for both.
    progressBar->fill = static_cast<float>(level) / static_cast<float>(rank + 2);
}

void UpgradeStation::CheckState() {
    // With this setting off, both buttons and the use button are left as they are.
    if (!AnalyticsManager::Instance->config.levelUpgradeAd) return;
    const bool costsAd = !UpgradeManager::Instance->CanAfford();
    upgradeByCoinBtn->SetActive(!costsAd);
    upgradeByAdBtn->SetActive(costsAd);
    GameUI::Instance->ChangeUse(costsAd);
}

void UpgradeStation::Offer() {
    InteractObject::Offer();
    Show();
    GameUI::Instance->ShowCoinPanel();
    CheckState();
}

void UpgradeStation::Withdraw() {
    InteractObject::Withdraw();
    Hide();
    GameUI::Instance->HideCoinPanel();
    GameUI::Instance->ChangeUse(false);
}

void UpgradeStation::OnUse() {
    if (!UpgradeManager::Instance->CanAfford()) return OnUseByAd();
    // The price is read before Upgrade changes the manager's state, so the charge is for the level
    // being bought.
    CoinManager::Instance->AddCoin(-UpgradeManager::Instance->GetUpgradePrice());
    UpgradeManager::Instance->Upgrade();
    Celebrate();
    CheckState();
}

void UpgradeStation::OnUseByAd() {
    // The station may be gone when the ad ends, so it is held by a reference that can be tested.
    // The upgrade is granted either way; only Celebrate needs the station.
    MasterControl::Instance->WatchAdForPayment([station = Ref(this)] {
        UpgradeManager::Instance->Upgrade();
        if (station) station->Celebrate();
    });
}

void UpgradeStation::Celebrate() {
    SoundManager::Instance->PlaySFX(upgradeSFX);
    SoundManager::Instance->PlaySFX(upgradeSFX2);
    upgradePS->Play();
    // Level 0 right after an upgrade means that the levels have wrapped into a new rank. Only then
    // does the hero upgrade and the notice appear.
    if (UpgradeManager::Instance->currentLevel != 0) return;
    PlayerManager::Instance->selectedPlayer->Upgrade();
    GameUI::Instance->ShowLevelUpNoti();
}

void UpgradeStation::Show() {
    glowPS->Play();
    infoUITransform->SetLocalScale(0);
    infoUITransform->SetActive(true);
    // A closing still under way must be stopped, or DoHideBoard would switch the reopened board
    // off at its end.
    StopAllRoutines();
    Start(DoShowBoard());
    Start(DoFadeLights(1));
    SoundManager::Instance->PlaySFX(activeSFX);
}

void UpgradeStation::Hide() {
    // A Withdraw while the board is not open stops here and leaves the running routines alone.
    if (!infoUITransform->IsActive()) return;
    StopAllRoutines();
    Start(DoHideBoard());
    Start(DoFadeLights(0));
    glowPS->Stop();
}

Routine UpgradeStation::DoShowBoard() {
    co_await Seconds(BOARD_DELAY);
    co_await EaseLocalScale(infoUITransform, {1.1f, 1.1f}, {0.3f});
    co_await EaseLocalScale(infoUITransform, {1, 1}, {0.2f});
}

Routine UpgradeStation::DoHideBoard() {
    co_await Seconds(BOARD_DELAY);
    co_await EaseLocalScale(infoUITransform, {}, {0.23f});
    infoUITransform->SetActive(false);
}

Routine UpgradeStation::DoFadeLights(float alpha) {
    // MoveTowards lands exactly on alpha, so the inequality ends the loop; a full fade takes about
    // 1 s. The first light sets the starting colour for all, so lightSRs must not be empty.
    for (Color color = lightSRs.front()->color; color.a != alpha;) {
        color.a = MoveTowards(color.a, alpha, Time::Delta());
        for (const Ref<SpriteRenderer>& light : lightSRs) light->color = color;
        co_await NextFrame();
    }
}
