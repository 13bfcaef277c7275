/*
 * Shows what a won level earned, pays the coins and leads the player onwards. SetUp can run again
 * for the same attempt; only the first time does it make offers, choose a multiplier and pay, and
 * later it just redraws from the stored amounts. PayWin and SkipEndGame share paidAttempt, so
 * whichever comes first pays the attempt's earnings. Offers that would cover one another wait in
 * routines, which Close stops. Most ways out pass through Leave, which lets one press through for
 * each SetUp.
 */
#include "screens/level/result/ResultPanel.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/RewardEffect.h"
#include "framework/flow/Chapter.h"
#include "framework/flow/Controller.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/panels/BackButtonController.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/UpgradeManager.h"
#include "screens/level/LevelLabel.h"
#include "screens/level/crates/RandomCratePanel.h"
#include "screens/level/result/RewardIcon.h"
#include "screens/menus/ShopButtons.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/daily/DailyRewardPanel.h"
#include "screens/menus/offers/FreePurchaseSkinPanel.h"
#include "screens/menus/offers/FreeSwordPanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "screens/menus/offers/SkinTrialPanel.h"
#include "screens/menus/offers/TrialExpriredPanel.h"
#include "screens/menus/spin/SpinPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/AppTrackingListenner.h"

namespace {

constexpr int COINS_PER_KILL = 50;
constexpr int SMALL_EARNINGS = 100;
// Paid for the ad in place of a multiple when a win earned no more than SMALL_EARNINGS, where
// doubling would give little.
constexpr int FLAT_BONUS = 3000;
constexpr float DOUBLE_CHANCE = 0.7f;
constexpr int FLYING_COINS = 15;
constexpr int COIN_COUNTER = 7;
constexpr float COIN_ARRIVAL_DELAY = 0.4f;

constexpr int TRIAL_MINUTES = 3;
constexpr int LEVELS_PER_SKIN_OFFER = 10;
constexpr int UPGRADE_LEVEL = 2;
/// A challenge mode with fewer open levels only leads back to the main mode.
constexpr int LEVELS_TO_STAY_IN_MODE = 6;
constexpr int WIN_DANCES = 5;

int WonLevel() {
    // Read from the controller at each call, so work that finishes after an ad must keep its own
    // copy of the level.
    return GameController::Instance->currentLevel;
}

/// The first five of every ten levels only ever double the coins.
bool IsEarly(int level) {
    // Level 15 gives 4 and is early, level 16 gives 5 and is not, and level 21 starts the next ten
    // with 0.
    return (level - 1) % 10 < 5;
}

std::string Plus(int amount) {
    return fmt::format("+{}", amount);
}

/// True once in an install.
bool IsFirstTime(const char* key) {
    // Asking uses up the key. Callers therefore put this last in a condition, where a failed test
    // before it leaves the key untouched.
    if (Prefs::GetInt(key) != 0) return false;
    Prefs::SetInt(key, 1);
    return true;
}

/// Lifts a shortcut over an overlay, and points at it.
void PointAt(Node& overlay, Node& shortcut, Node& hand) {
    for (Node* part : {&overlay, &shortcut, &hand}) {
        part->SetActive(true);
        // Each part becomes the last child of its parent, in the order overlay, shortcut, hand.
        // Where they share a parent, the hand ends above the shortcut and the shortcut above the
        // overlay.
        part->SetSiblingIndex(part->Parent()->ChildCount() - 1);
    }
}

bool IsOfferOpen() {
    // The reward and sword panels are not counted here; DoCoinBurst checks them itself.
    return TrialExpriredPanel::Instance->IsOpen() || FreePurchaseSkinPanel::Instance->IsOpen() ||
           SkinTrialPanel::Instance->IsOpen() || SpinPanel::Instance->IsOpen() || DailyRewardPanel::Instance->IsOpen();
}

}  // namespace

void ResultPanel::Describe(Schema<ResultPanel>& schema) {
    schema.Extends<Panel>()
        .Required("levelText", &ResultPanel::levelText)
        .Required("nextLevelText", &ResultPanel::nextLevelText)
        .Required("earnedCoinText", &ResultPanel::earnedCoinText)
        .Required("earnedGemText", &ResultPanel::earnedGemText)
        .Required("bonusText", &ResultPanel::bonusText)
        .Required("multiEarnedCoinText", &ResultPanel::multiEarnedCoinText)
        .Required("multiEarnedCoinText2", &ResultPanel::multiEarnedCoinText2)
        .Required("multiEarnedCoinText3", &ResultPanel::multiEarnedCoinText3)
        .Required("multiEarnedCoinText4", &ResultPanel::multiEarnedCoinText4)
        .Required("normalLevelTextSmall", &ResultPanel::normalLevelTextSmall)
        .Required("normalLevelTextBig", &ResultPanel::normalLevelTextBig)
        .Required("challengeLevelText", &ResultPanel::challengeLevelText)
        .Required("modeLevelText", &ResultPanel::modeLevelText);
    schema.Required("x2Normal", &ResultPanel::x2Normal)
        .Required("x3Normal", &ResultPanel::x3Normal)
        .Required("x2Grey", &ResultPanel::x2Grey)
        .Required("x3Grey", &ResultPanel::x3Grey)
        .Required("doubleObj", &ResultPanel::doubleObj)
        .Required("doubleObj2", &ResultPanel::doubleObj2)
        .Required("tripleObj", &ResultPanel::tripleObj)
        .Required("tripleObj2", &ResultPanel::tripleObj2);
    schema.Required("topBtnNormal", &ResultPanel::topBtnNormal)
        .Required("topBtnChallenge", &ResultPanel::topBtnChallenge)
        .Required("nextBig", &ResultPanel::nextBig)
        .Required("nextSmall", &ResultPanel::nextSmall)
        .Required("playNormalModeSmall", &ResultPanel::playNormalModeSmall)
        .Required("playNormalModeBig", &ResultPanel::playNormalModeBig)
        .Required("challengeBig", &ResultPanel::challengeBig)
        .Required("cratesBtn", &ResultPanel::cratesBtn)
        .Required("heldButtons", &ResultPanel::heldButtons)
        .Field("onChallengeOpened", &ResultPanel::onChallengeOpened);
    schema.Required("shopButtons", &ResultPanel::shopButtons)
        .Required("upgradePanel", &ResultPanel::upgradePanel)
        .Required("handObj", &ResultPanel::handObj)
        .Required("handSpinObj", &ResultPanel::handSpinObj)
        .Required("handDailyGiftObj", &ResultPanel::handDailyGiftObj)
        .Required("handUpgradeTut", &ResultPanel::handUpgradeTut)
        .Required("blurSpinTut", &ResultPanel::blurSpinTut)
        .Required("blurDailyGiftTut", &ResultPanel::blurDailyGiftTut);
    schema.Required("rewardIcon", &ResultPanel::rewardIcon)
        .Required("heroAnim", &ResultPanel::heroAnim)
        .Required("coinTransform", &ResultPanel::coinTransform)
        .Required("nextSFX", &ResultPanel::nextSFX)
        .Required("coinSFX", &ResultPanel::coinSFX);
    schema.Operation("MultiplyCoin", &ResultPanel::MultiplyCoin)
        .Operation("Next", &ResultPanel::Next)
        .Operation("Retry", &ResultPanel::Retry)
        .Operation("ToHome", &ResultPanel::ToHome)
        .Operation("PlayNormalMode", &ResultPanel::PlayNormalMode)
        .Operation("PlayChallengeMode", &ResultPanel::PlayChallengeMode)
        .Operation("OpenCrates", &ResultPanel::OpenCrates)
        .Operation("EndTutorials", &ResultPanel::EndTutorials);
}

void ResultPanel::PostInit() {
    Instance = this;
    // Buying an upgrade is what the upgrade hint asks for, so it takes the hints down.
    Listen(UpgradeManager::onUpgrade, [this](int, int) { EndTutorials(); });
}

void ResultPanel::SetUp(int /*level*/, int64_t coins, int64_t gems) {
    const GameController& game = *GameController::Instance;
    // The exchange stores the current attempt and returns the one shown before. They differ only
    // on the first showing of a win, which keeps a repeated SetUp from paying or making offers
    // again.
    const bool isNewWin = std::exchange(shownAttempt, game.attempt) != game.attempt;
    Time::SetScale(1);
    rewardIcon->node->SetActive(false);
    // Before any offer, which the back key must find on top.
    Active();
    if (isNewWin) TakeWin(static_cast<int>(coins), static_cast<int>(gems));

    canClick = true;
    ShowEarnings();
    const bool isMainMode = game.currentMode == GameMode::Block;
    topBtnNormal->SetActive(isMainMode);
    topBtnChallenge->SetActive(!isMainMode);
    // All of them go off first, so a button from the other mode cannot linger; the branch below
    // turns on those it needs.
    for (Node* button : {nextBig, nextSmall, challengeBig, playNormalModeSmall, playNormalModeBig}) {
        button->SetActive(false);
    }
    if (isMainMode) {
        ShowMainMode();
    } else {
        ShowChallengeMode();
    }
    cratesBtn->SetActive(isNewWin && isMainMode && IsBossLevel(WonLevel()) && !game.isReplayLevel);
    ShowShortcuts();
    Celebrate();

    if (isNewWin) FollowUpWin();
    rewardIcon->node->SetActive(true);
}

// The earnings must be stored before the last two calls, since ChooseMultiplier compares them with
// the small-earnings limit and PayWin pays them out.
void ResultPanel::TakeWin(int coins, int gems) {
    OfferSkin();
    earnedCoin = coins;
    earnedGem = gems;
    ChooseMultiplier();
    PayWin();
}

void ResultPanel::OfferSkin() {
    // A player who has since put on another skin has ended the trial. Without this, the expiry
    // below would replace that choice with the skin worn before the trial.
    if (PrefInfo::GetTrialSkin() != PrefInfo::GetCurrentSkin()) PrefInfo::SetTrialSkin(PrefInfo::NO_TRIAL);

    if (PrefInfo::GetTrialSkin() != PrefInfo::NO_TRIAL) {
        // A trial that still runs blocks new skin offers, even on a tenth level.
        if ((DateTime::Now() - PrefInfo::GetLastTrialTime()).TotalMinutes() < TRIAL_MINUTES) return;
        TrialExpriredPanel::Instance->SetUp();
        PrefInfo::SetTrialSkin(PrefInfo::NO_TRIAL);
        PrefInfo::SetCurrentSkin(PrefInfo::GetBeforeTrialSkin());
    } else if (WonLevel() % LEVELS_PER_SKIN_OFFER == 0) {
        // A coin toss decides which offer is tried first on levels 10, 20 and so on. The other one
        // steps in when the first reports that it could not open.
        if (Random().Chance(0.5f)) {
            if (!FreePurchaseSkinPanel::Instance->SetUp()) SkinTrialPanel::Instance->SetUp();
        } else if (!SkinTrialPanel::Instance->SetUp()) {
            FreePurchaseSkinPanel::Instance->SetUp();
        }
    }
}

void ResultPanel::ChooseMultiplier() {
    const bool isEarly = IsEarly(WonLevel());
    // Early levels always double. From the sixth of each ten on, about seven wins in ten double
    // and the rest triple.
    const bool isDouble = isEarly || Random().Chance(DOUBLE_CHANCE);
    adBig = isDouble ? x2Normal : x3Normal;
    multiCoinGreyObj = isDouble ? x2Grey : x3Grey;
    multiBtn = adBig->Get<Button>();
    // Earnings of 100 still get the flat 3000, while 101 gives 0 here, which stands for a real
    // multiple everywhere else in the panel.
    bonusCoin = earnedCoin <= SMALL_EARNINGS ? FLAT_BONUS : 0;
    // Zero marks the multiplier as unused, which makes its button pressable again for this win.
    multipliedCoin = 0;
    if (!isEarly) AnalyticsManager::Instance->LogEvent(fmt::format("Mone_X{}Reward_Move", isDouble ? 2 : 3));
}

void ResultPanel::PayWin() {
    const GameController& game = *GameController::Instance;
    questCoin = 0;
    if (game.canClaimQuestBonus) {
        PrefInfo::SetQuestFinished(game.currentLevel);
        // The bonus rests on the kills counted in the loaded map, so it must be worked out before
        // that map is replaced; 12 kills give 600.
        questCoin = COINS_PER_KILL * LevelMap::Loaded()->totalKill;
    }
    // True when SkipEndGame has already paid this attempt. Then only the quest bonus is due: with
    // 200 earned and a bonus of 600, the player gets 600 here instead of 800.
    const bool areEarningsPaid = std::exchange(paidAttempt, game.attempt) == game.attempt;
    const int due = questCoin + (areEarningsPaid ? 0 : earnedCoin);
    if (due > 0) CoinManager::Instance->AddCoin(due);
}

// Pays an attempt without showing the panel. The amounts come from the controller because the
// panel's own fields may still hold an earlier win, and a second call for the same attempt pays
// nothing.
void ResultPanel::SkipEndGame() {
    const GameController& game = *GameController::Instance;
    if (std::exchange(paidAttempt, game.attempt) == game.attempt) return;
    CoinManager::Instance->AddCoin(game.currentEarnedCoin);
    CoinManager::Instance->AddGem(game.currentEarnedGem);
}

void ResultPanel::FollowUpWin() {
    if (GameController::Instance->trialSword != GameController::NONE) Start(DoOfferSword());
    // The tracking prompt comes up only if no ad was shown, so the two do not compete for the
    // screen.
    if (!MasterControl::Instance->ShowInterstitialAd()) AppTrackingListenner::Instance->ShowPopUp();
    if (earnedCoin != 0) Start(DoCoinBurst());
}

Routine ResultPanel::DoOfferSword() {
    // The daily gift overlay also serves the upgrade hint, so this waits for all three hints as
    // well as the offers.
    co_await Until([this] { return !IsOfferOpen() && !blurSpinTut->IsActive() && !blurDailyGiftTut->IsActive(); });
    FreeSwordPanel::Instance->SetUp(GameController::Instance->trialSword);
}

Routine ResultPanel::DoCoinBurst() {
    // The burst waits for the sword and reward panels too, as it would otherwise play behind them.
    co_await Until(
        [] { return !IsOfferOpen() && !RewardPanel::Instance->IsOpen() && !FreeSwordPanel::Instance->IsOpen(); });
    RewardEffect::Instance->ShowCoinPS(static_cast<float>(earnedCoin));
    SoundManager& sound = *SoundManager::Instance;
    sound.PlaySFX(coinSFX);
    sound.PlaySFX(sound.soundPrefab->GetCoinClip());
}

void ResultPanel::ShowEarnings() {
    // With 200 earned and a tripling ad watched, multipliedCoin is 400 and the label reads +600.
    earnedCoinText->SetText(Plus(earnedCoin + multipliedCoin));
    earnedGemText->SetText(Plus(earnedGem));
    bonusText->SetText(std::to_string(questCoin));

    const bool isFlat = bonusCoin != 0;
    // A flat bonus is no multiple, so the x2 and x3 markings would be wrong beside it.
    for (Node* marking : {doubleObj, doubleObj2, tripleObj, tripleObj2}) marking->SetActive(!isFlat);
    // The button names the total, not the gain: 200 earned reads +400, although the ad adds only
    // 200 to what was already paid.
    const std::string doubled = Plus(isFlat ? bonusCoin : 2 * earnedCoin);
    const std::string tripled = Plus(isFlat ? bonusCoin : 3 * earnedCoin);
    for (Label* text : {multiEarnedCoinText, multiEarnedCoinText2}) text->SetText(doubled);
    for (Label* text : {multiEarnedCoinText3, multiEarnedCoinText4}) text->SetText(tripled);
}

void ResultPanel::ShowMainMode() {
    levelText->SetText(GameController::Instance->isPlayRandom ? "RANDOM LEVEL" : LevelLabel(WonLevel()));
    nextLevelText->SetText(LevelLabel(WonLevel() + 1));
    nextBig->SetActive(true);
    ShowMultiplier(WonLevel() != 1);
}

void ResultPanel::ShowChallengeMode() {
    const GameMode mode = GameController::Instance->currentMode;
    const std::string mainLevel = LevelLabel(Controller::Instance->GetShownLevel(GameMode::Block));
    normalLevelTextSmall->SetText(mainLevel);
    normalLevelTextBig->SetText(mainLevel);
    challengeLevelText->SetText(LevelLabel(WonLevel()));
    modeLevelText->SetText(Controller::ModeName(mode));

    // This choice shapes the whole screen: staying offers the next challenge level with a small
    // button back to the main mode, otherwise the way back is the one big button and no multiplier
    // is offered.
    const bool canStay = Controller::Instance->GetMaxLevel(mode) >= LEVELS_TO_STAY_IN_MODE;
    playNormalModeBig->SetActive(!canStay);
    playNormalModeSmall->SetActive(canStay);
    nextSmall->SetActive(canStay);
    ShowMultiplier(canStay && WonLevel() != 1);
}

// Needs ChooseMultiplier to have run, since adBig, multiBtn and multiCoinGreyObj come from there.
// Once used, the chosen button stays in place with its grey cover and no longer reacts.
void ResultPanel::ShowMultiplier(bool isOffered) {
    const bool isUsed = multipliedCoin != 0;
    for (Node* button : {x2Normal, x3Normal}) button->SetActive(isOffered && button == adBig);
    for (Node* grey : {x2Grey, x3Grey}) grey->SetActive(isUsed && grey == multiCoinGreyObj);
    multiBtn->interactable = !isUsed;
}

void ResultPanel::ShowShortcuts() {
    const int level = WonLevel();
    const Config& config = AnalyticsManager::Instance->config;
    Node& spinBtn = *shopButtons->spinBtn;
    Node& dailyGiftBtn = *shopButtons->dailyGiftBtn;
    handObj->SetActive(level == 1);
    shopButtons->Arrange(level);
    // Clears hints left from an earlier showing before at most one of the next two is raised.
    EndTutorials();

    if (spinBtn.IsActive() && config.spinTut && IsFirstTime("FirstSpinTut")) {
        if (SpinPanel::HasFreeSpin()) PointAt(*blurSpinTut, spinBtn, *handSpinObj);
    } else if (dailyGiftBtn.IsActive() && config.dailyRewardTut && IsFirstTime("FirstDailyGiftTut")) {
        if (DailyRewardPanel::IsClaimWaiting()) PointAt(*blurDailyGiftTut, dailyGiftBtn, *handDailyGiftObj);
    }

    const bool canUpgrade = UpgradeManager::Instance->CanAfford();
    upgradePanel->SetActive(level >= UPGRADE_LEVEL && canUpgrade);
    if (level == UPGRADE_LEVEL && canUpgrade && IsFirstTime("FirstUpgradeTut")) {
        // This hint borrows the daily gift's overlay, and it can appear only after a win on level
        // 2.
        PointAt(*blurDailyGiftTut, *upgradePanel, *handUpgradeTut);
    }
}

// Besides hiding the hints, this lets a waiting sword offer go ahead, because DoOfferSword watches
// both overlays.
void ResultPanel::EndTutorials() {
    for (Node* part : {blurSpinTut, blurDailyGiftTut, handSpinObj, handDailyGiftObj, handUpgradeTut}) {
        part->SetActive(false);
    }
}

void ResultPanel::Celebrate() {
    const int level = WonLevel();
    // Level 1 has an animation to itself, levels 2 to 5 and 11 to 15 share the early one, and
    // levels 6 to 10 get the third.
    ani->SetTrigger(level == 1 ? "result_panel_ani3" : IsEarly(level) ? "result_panel_ani2" : "result_panel_ani");
    SoundManager::Instance->PlaySFX(SFX::firework, 0.5f);
    EffectManager::Instance->PlayFireWork2();
    heroAnim->Loop(0, fmt::format("sword/win{}", CosmeticRandom().Range(1, WIN_DANCES + 1)));
    UpdateHero();
}

void ResultPanel::UpdateHero() {
    Wardrobe::ShowSkin(*heroAnim, PrefInfo::GetCurrentSkin());
}

int ResultPanel::MultiplierGain(int m) const {
    // PayWin has already paid the earnings once, so a factor of 3 on 200 adds 400. A flat bonus
    // ignores the factor.
    return bonusCoin != 0 ? bonusCoin : earnedCoin * (m - 1);
}

void ResultPanel::MultiplyCoin(int m) {
    // Everything the reward needs is copied when the button is pressed, because the player may
    // have won another level by the time the ad reports.
    MasterControl::Instance->WatchAdFor(
        this, [this, m, win = shownAttempt, gain = MultiplierGain(m), level = WonLevel()] {
            // If another win is on show, its amounts must not change, so the coins for the older
            // win are simply added.
            if (win == shownAttempt) {
                OnMultiplyCoin(m);
            } else {
                CoinManager::Instance->AddCoin(gain);
            }
            AnalyticsManager::Instance->LogEvent("REWARDAD_DOUBLECOIN");
            if (!IsEarly(level)) AnalyticsManager::Instance->LogEvent(fmt::format("Mone_X{}Reward_Move_Success", m));
        });
}

void ResultPanel::OnMultiplyCoin(int m) {
    // A second reward for the same win is dropped. Zero can stand for unused because the gain is
    // at least the flat bonus or, above 100 coins, the earnings themselves.
    if (multipliedCoin != 0) return;
    // Set before the two refreshes below, which read it for the total and for the grey cover.
    multipliedCoin = MultiplierGain(m);
    ShowEarnings();
    ShowMultiplier(true);
    // The panel may have closed while its attempt is still the last one shown. The coins are paid
    // all the same, but none fly across the screen.
    if (IsOpen())
        RewardEffect::Instance->SetUp(FLYING_COINS, *coinTransform, true, COIN_COUNTER, 0, RewardEffect::COIN);
    CoinManager::Instance->AddCoin(multipliedCoin);
    SoundManager& sound = *SoundManager::Instance;
    sound.PlaySFX(sound.soundPrefab->GetCoinClip(), 1, COIN_ARRIVAL_DELAY);
}

void ResultPanel::OnLateFrame() {
    if (IsClosing()) return;
    // Buttons follow canClick on every frame, so a press that Leave accepts holds them all; during
    // closing they keep the state they have.
    for (Button* button : heldButtons) button->SetUsable(canClick);
}

void ResultPanel::Close() {
    BackButtonController::Instance->canBack = true;
    // Neither an offer that still waits nor the gift may turn up over what follows.
    StopAllRoutines();
    // The icon runs routines of its own, which stopping the panel's does not reach.
    rewardIcon->StopAllRoutines();
    Panel::Close();
}

bool ResultPanel::Leave() {
    // The exchange clears the flag as it reads it, so of two quick presses only the first leaves.
    // SetUp raises it again.
    if (!std::exchange(canClick, false)) return false;
    Close();
    return true;
}

bool ResultPanel::OpensChallengeLevels() const {
    const GameController& game = *GameController::Instance;
    bool isFirst = false;
    int index = 0;
    // A result below zero means that no challenge opens at this level. The two extra arguments are
    // required by the call, but their values are not used here.
    return game.currentMode == GameMode::Block && !game.isReplayLevel && !game.isPlayRandom &&
           Controller::Instance->IsAtUnlockLevel(WonLevel(), isFirst, index) >= 0;
}

void ResultPanel::Next() {
    if (!Leave()) return;
    SoundManager::Instance->PlaySFX(nextSFX);
    // When something listens and this win opens challenge levels, the listener takes over and the
    // next level does not start from here.
    if (!onChallengeOpened.All().empty() && OpensChallengeLevels()) return onChallengeOpened.Invoke();
    GameController::Instance->NextLevel();
    AppTrackingListenner::Instance->ShowPopUp();
}

void ResultPanel::Retry() {
    if (Leave()) GameController::Instance->Retry();
}

void ResultPanel::ToHome() {
    if (Leave()) GameController::Instance->Close();
}

void ResultPanel::OpenCrates() {
    if (Leave()) RandomCratePanel::Instance->Active();
}

// Does not ask Leave, so it still works after Next has used up canClick and handed over to
// onChallengeOpened. PlayChallengeMode does the same.
void ResultPanel::PlayNormalMode() {
    Close();
    GameController::Instance->PlayNormalMode();
    AnalyticsManager::Instance->LogEvent("ENDGAMEWIN_Block_PLAYNORMALMODE");
}

void ResultPanel::PlayChallengeMode() {
    Close();
    bool isFirst = false;
    int index = 0;
    if (Controller::Instance->IsAtUnlockLevel(WonLevel(), isFirst, index) < 0) return;
    // The level comes from the unlocked total of the challenge mode, not from the main level just
    // won.
    GameController::Instance->SetUp(PrefInfo::GetTotalUnlockedLevel(GameMode::Dungeon), GameMode::Dungeon);
    AnalyticsManager::Instance->LogEvent("ENDGAMEWIN_Dungeon_PLAYCHALLENGEMODE");
}
