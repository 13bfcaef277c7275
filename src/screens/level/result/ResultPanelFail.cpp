/*
 * Lays out the panel of a lost level for the mode in play and turns its buttons into calls on
 * `GameController`. `SetUp` arms `canClick`, and `Retry` uses it up, so a second tap before the
 * next `SetUp` does nothing. Each way out closes the panel before it hands control to the
 * controller. The way through an ad ends later, in a callback that leads to `OnSkipEarned`.
 */
#include "screens/level/result/ResultPanelFail.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "framework/flow/GameController.h"
#include "framework/progress/PrefInfo.h"
#include "screens/level/LevelLabel.h"
#include "screens/menus/ShopButtons.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int FIRST_UPGRADE_LEVEL = 3;

}  // namespace

void ResultPanelFail::Describe(Schema<ResultPanelFail>& schema) {
    schema.Extends<Panel>()
        .Required("levelText", &ResultPanelFail::levelText)
        .Required("skipBtn", &ResultPanelFail::skipBtn)
        .Required("normalModeBtn", &ResultPanelFail::normalModeBtn)
        .Required("upgradePanel", &ResultPanelFail::upgradePanel)
        .Required("shopButtons", &ResultPanelFail::shopButtons)
        .Required("heroAnim", &ResultPanelFail::heroAnim);
    schema.Operation("Retry", &ResultPanelFail::Retry)
        .Operation("Home", &ResultPanelFail::Home)
        .Operation("PlayNormalMode", &ResultPanelFail::PlayNormalMode)
        .Operation("FreeGift", &ResultPanelFail::FreeGift);
}

void ResultPanelFail::SetUp(int level) {
    const bool isMainMode = GameController::Instance->currentMode == GameMode::Block;
    canClick = true;
    levelText->SetText(LevelLabel(level));
    skipBtn->SetActive(isMainMode);
    normalModeBtn->SetActive(!isMainMode);
    // The level on show was lost, so only those before it count as cleared: a loss on level 4
    // passes 3.
    shopButtons->Arrange(level - 1);
    upgradePanel->SetActive(level >= FIRST_UPGRADE_LEVEL);
    Active();
    heroAnim->PlayThenLoop(0, "sword/lose1", "sword/lose1_loop");
    Wardrobe::ShowSkin(*heroAnim, PrefInfo::GetCurrentSkin());
}

void ResultPanelFail::Retry() {
    // The order matters: while the panel is not showing, the flag is left as it is and not used
    // up.
    if (!IsShowing() || !std::exchange(canClick, false)) return;
    Close();
    GameController::Instance->Retry();
}

void ResultPanelFail::Home() {
    Close();
    GameController::Instance->Close();
}

void ResultPanelFail::PlayNormalMode() {
    Close();
    GameController::Instance->PlayNormalMode();
}

void ResultPanelFail::FreeGift() {
    // The attempt is copied when the ad is asked for. If the player has moved on by the time it
    // pays, the numbers differ or the panel is closed, and no level is skipped.
    MasterControl::Instance->WatchAdFor(this, [this, attempt = GameController::Instance->attempt] {
        if (IsShowing() && GameController::Instance->attempt == attempt) OnSkipEarned();
    });
}

void ResultPanelFail::OnSkipEarned() {
    Close();
    GameController::Instance->QuickSkip2();
    const std::string level = AnalyticsManager::GetLevel(GameController::Instance->currentLevel);
    AnalyticsManager::Instance->LogEvent("REWARDAD_SKIP_" + level);
    AnalyticsManager::Instance->LogEvent("REWARDAD_SKIP_ENDGAME_" + level);
}
