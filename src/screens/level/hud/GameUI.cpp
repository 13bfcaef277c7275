/*
 * Resets the in-level display for each level, passes updates on to its widgets, and carries a
 * finished level over to its result. `PostInit` has to come before `SetUp`, since it records where
 * the sliding panels belong. A win or a loss starts a routine that waits, opens the matching
 * result panel and switches off both the map and this display. The buttons stay reachable during
 * that wait, so `Retry`, `ToHome` and `Skip` first ask `IsWon` or `IsLevelOver` whether they may
 * still act.
 */
#include "screens/level/hud/GameUI.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/flow/Chapter.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/motion/Easing.h"
#include "gameplay/enemies/bosses/BossHealthBar.h"
#include "screens/level/LevelLabel.h"
#include "screens/level/hud/BossWarning.h"
#include "screens/level/hud/HealthBar.h"
#include "screens/level/hud/KeyPanel.h"
#include "screens/level/hud/LevelProgressPanel.h"
#include "screens/level/hud/LevelQuestPanel.h"
#include "screens/level/hud/MagnetIcon.h"
#include "screens/level/prompts/ConfirmAdPanel.h"
#include "screens/level/prompts/ContinuePanel.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/level/result/ResultPanelFail.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/settings/SettingPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float BOSS_WARNING_DELAY = 1;
constexpr float QUEST_DELAY = 0.5f;
constexpr float WIN_DELAY = 1.5f;
constexpr float LOSS_DELAY = 1;
constexpr float SLIDE_FRACTION = 0.12f;

/// Where a panel at the side of the screen waits, out of sight.
Vec2 Parked(Vec2 shownAt) {
    // Mirrors x and keeps y: a panel shown at (120, 40) waits at (-120, 40). A panel shown at x =
    // 0 would not move.
    return {-shownAt.x, shownAt.y};
}

Routine SlideTo(Ref<Node> panel, Vec2 place) {
    co_await EaseLocalPosition(panel, place, {SLIDE_FRACTION});
    // Ends on the exact place, whatever the easing has left over.
    panel->SetLocalPosition(place);
}

/// Left open, their buttons would act on a level that has ended.
void ClosePanelsOverLevel() {
    for (Panel* panel :
         std::initializer_list<Panel*>{SettingPanel::Instance, ContinuePanel::Instance, ConfirmAdPanel::Instance}) {
        if (panel->IsShowing()) panel->Close();
    }
}

}  // namespace

void GameUI::Describe(Schema<GameUI>& schema) {
    schema.Extends<Panel>()
        .Required("levelText", &GameUI::levelText)
        .Required("challengeLevelText", &GameUI::challengeLevelText)
        .Required("modeText", &GameUI::modeText)
        .Required("messageText", &GameUI::messageText)
        .Required("normalObj", &GameUI::normalObj)
        .Required("challengeObj", &GameUI::challengeObj)
        .Required("quickMessagePanel", &GameUI::quickMessagePanel)
        .Required("levelBanner", &GameUI::levelBanner)
        .Required("keyPanel", &GameUI::keyPanel)
        .Required("magnetIcon", &GameUI::magnetIcon)
        .Required("progress", &GameUI::progress)
        .Required("healthBar", &GameUI::healthBar)
        .Required("levelQuestPanel", &GameUI::levelQuestPanel)
        .Required("bossHealthBar", &GameUI::bossHealthBar)
        .Required("bossWarning", &GameUI::bossWarning)
        .Required("levelUpNoti", &GameUI::levelUpNoti)
        .Required("heartIconTransform", &GameUI::heartIconTransform)
        .Required("useImg", &GameUI::useImg)
        .Required("useSprite", &GameUI::useSprite)
        .Required("adUseSprite", &GameUI::adUseSprite)
        .Required("retrySFX", &GameUI::retrySFX)
        .Required("coinPanel", &GameUI::coinPanel);
    schema.Operation("OpenPause", &GameUI::OpenPause)
        .Operation("Retry", &GameUI::Retry)
        .Operation("ToHome", &GameUI::ToHome)
        .Operation("Skip", &GameUI::Skip)
        .Operation("ShowQuickMessage", &GameUI::ShowQuickMessage);
}

void GameUI::PostInit() {
    Instance = this;
    levelQuestTransform = levelQuestPanel->node;
    // Both places must be read before `SetUp` first parks the panels. Read later, a parked place
    // could be taken for the shown one, and `Parked` would then bring the panel into view.
    defaultCoinPos = coinPanel->LocalPosition();
    defaultQuestPos = levelQuestTransform->LocalPosition();

    // The first level is built, and calls on the widgets and the controls, before all this is first shown.
    node->SetActive(true);
    node->SetActive(false);
}

void GameUI::Deactive() {
    TakeLeave();
    // The boss warning comes a second after `SetUp`, so it may still be pending when the level is
    // left.
    bossWarning->Cancel();
    levelUpNoti->Cancel();
    // The result methods close these too, but a level can be left without a result, and
    // `OpenPause` can bring the settings up again during the wait for one.
    ClosePanelsOverLevel();
    Panel::Deactive();
}

void GameUI::SetUp(int level, GameMode mode) {
    const bool isMainMode = mode == GameMode::Block;
    levelBanner->SetActive(true);
    bossHealthBar->node->SetActive(false);
    // IQ mode shows neither group, although the challenge texts are still filled in below.
    challengeObj->SetActive(!isMainMode && mode != GameMode::IQ);
    normalObj->SetActive(isMainMode);
    Show();
    quickMessagePanel->SetActive(false);
    // Both panels start out of sight. The quest slides in through `DoShowQuest`, and the coins
    // wait for `ShowCoinPanel`.
    coinPanel->SetLocalPosition(Parked(defaultCoinPos));
    levelQuestTransform->SetLocalPosition(Parked(defaultQuestPos));

    // Neither a key nor an offer of the last level may stay on show, in any mode.
    keyPanel->SetUp();
    ChangeUse(false);
    if (isMainMode) {
        levelText->SetText(LevelLabel(level));
    } else {
        challengeLevelText->SetText(LevelLabel(level));
        modeText->SetText(Controller::ModeName(mode));
    }

    // A level gets a boss warning or a quest but not both, because `HasQuest` turns boss levels
    // down.
    if (IsBossLevel(level)) bossWarning->Show(BOSS_WARNING_DELAY);
    Start(progress->DoSetUp());
    // A hidden quest panel ignores kills, so the old counts stand still until `DoShowQuest` takes
    // new ones.
    levelQuestPanel->Hide();
    if (LevelQuestPanel::HasQuest(level)) Start(DoShowQuest());
}

Routine GameUI::DoShowQuest() {
    co_await Seconds(QUEST_DELAY);
    // Reads the monster count from the loaded map without a null check, so the map must be there
    // by the end of the delay.
    levelQuestPanel->SetUp();
    co_await SlideTo(levelQuestTransform, defaultQuestPos);
}

void GameUI::ShowResult(int level, int earnedCoin, int earnedGem) {
    ClosePanelsOverLevel();
    // The id is kept so that `IsWon` stays true while the hand-over runs, including the time the
    // reward panel is open.
    winHandOver = Start(DoShowResult(level, earnedCoin, earnedGem));
}

Routine GameUI::DoShowResult(int level, int earnedCoin, int earnedGem) {
    co_await Seconds(WIN_DELAY);
    SoundManager::Instance->PlaySFX(SFX::clap);
    EffectManager::Instance->PlayFireWork2();
    if (const int skin = GameController::Instance->rescueID; skin != GameController::NONE) {
        RewardPanel::Instance->SetUp(skin, true);
        // With a rescued skin to present, the result waits until the player has closed the reward.
        co_await RewardPanel::Instance->UntilClosed();
    }
    // Nothing is awaited from here on, so the display goes, the result opens and the map is
    // switched off in one go.
    Deactive();
    ResultPanel::Instance->SetUp(level, earnedCoin, earnedGem);
    LevelMap::Loaded()->Deactive();
}

void GameUI::ShowResultFail(int level, int /*earnedCoin*/) {
    // Done at once, not after the wait in `DoShowResultFail`.
    GameController::Instance->DropEarnings();
    ClosePanelsOverLevel();
    // Unlike a win, this hand-over is not recorded. It does not by itself make `IsWon` true, so
    // `Retry` and `ToHome` are not held back by it.
    Start(DoShowResultFail(level));
}

Routine GameUI::DoShowResultFail(int level) {
    co_await Seconds(LOSS_DELAY);
    ResultPanelFail::Instance->SetUp(level);
    LevelMap::Loaded()->Deactive();
    Deactive();
}

bool GameUI::IsLevelOver() {
    const LevelMap* map = LevelMap::Loaded();
    // Without a loaded map, the controller's flag decides alone.
    return GameController::Instance->isLevelDone || (map && map->isFinished);
}

bool GameUI::IsWon() const {
    const LevelMap* map = LevelMap::Loaded();
    // The map's flag covers the moments before `ShowResult` is called, and the routine covers the
    // hand-over itself.
    return IsRunning(winHandOver) || (map && map->isFinished);
}

void GameUI::InitHP() {
    healthBar->InitHP();
}

void GameUI::UpdateHp() {
    healthBar->UpdateHP();
}

void GameUI::SetMagnetIcon(bool active) {
    magnetIcon->SetActive(active);
}

void GameUI::ChangeUse(bool isAd) {
    useImg->sprite = isAd ? adUseSprite : useSprite;
}

void GameUI::ShowCoinPanel() {
    // Showing and hiding move the same node. If the opposite slide kept running, the two would
    // pull it to different places.
    Stop(hideCoinC);
    Restart(showCoinC, SlideTo(coinPanel, defaultCoinPos));
}

void GameUI::HideCoinPanel() {
    Stop(showCoinC);
    Restart(hideCoinC, SlideTo(coinPanel, Parked(defaultCoinPos)));
}

void GameUI::ShowLevelUpNoti() {
    levelUpNoti->Show(0);
}

void GameUI::ShowQuickMessage(const std::string& message) {
    // Within this class the message stays up until the next `SetUp` hides it.
    quickMessagePanel->SetActive(true);
    messageText->SetText(message);
}

void GameUI::OpenPause() {
    SettingPanel::Instance->SetUp(true);
}

void GameUI::Retry() {
    // The win's routine would go on waiting behind a restarted level, then close it and show the
    // old result.
    if (IsWon()) return;
    GameController::Instance->Retry();
    SoundManager::Instance->PlaySFX(retrySFX);
}

void GameUI::ToHome() {
    if (!IsWon()) GameController::Instance->Close();
}

void GameUI::Skip() {
    if (IsLevelOver()) return;
    if (Controller::Instance->testAD) return GameController::Instance->QuickSkip();

    // The ad ends some time after the request, so the level's state is checked again then. If
    // `attempt` was 4 at the request and is 5 at the end, the win would fall to another try and is
    // dropped. The same goes for a display that has closed or a level that has ended meanwhile.
    MasterControl::Instance->WatchAdFor(this, [this, attempt = GameController::Instance->attempt] {
        GameController& game = *GameController::Instance;
        if (game.attempt != attempt || !IsOpen() || IsLevelOver()) return;
        // Already set when `Finish` runs, so that anything it sets off can tell this win from a
        // played one.
        game.isInstantWin = true;
        LevelMap::Loaded()->Finish();
        AnalyticsManager::Instance->LogEvent("REWARDAD_SKIP_" + AnalyticsManager::GetLevel(game.currentLevel));
    });
}
