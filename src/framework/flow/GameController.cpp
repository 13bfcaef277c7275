/*
 * Runs a level from its start to its end and on to what follows. SetUp resets what belongs to one
 * try, has PrepareLevel hide the old level and load the new one, then starts the music and the
 * controls. FinishLevel and GameOver share isLevelDone, and a win is saved by RecordClear before
 * its result is shown. Moving on or retrying leads back into SetUp, where PrepareLevel zeroes the
 * earnings, so these have to be paid before that.
 */
#include "framework/flow/GameController.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/text/Localization.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "framework/flow/Controller.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "screens/level/hud/GameUI.h"
#include "screens/level/milestones/FinishChallengePanel.h"
#include "screens/level/milestones/RandomLevelPanel.h"
#include "screens/level/milestones/RatePanel.h"
#include "screens/level/prompts/LevelRewindPanel.h"
#include "screens/menus/messages/MessagePanel.h"
#include "screens/menus/settings/SettingPanel.h"
#include "services/MasterControl.h"
#include "services/ads/MasterAdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/AppTrackingListenner.h"

namespace {

constexpr int FULL_STARS = 3;
constexpr int RATE_LEVEL = 10;
constexpr int FIRST_RANDOM_LEVEL = 10;
constexpr int SKIP_COINS = 30;
constexpr int SKIP_GEMS = 1;
constexpr int REPLAY_SKIP_COINS = 2;
constexpr int REFILLED_HEARTS = 3;
constexpr float MUSIC_VOLUME = 0.35f;
constexpr float JINGLE_VOLUME = 0.8f;

}  // namespace

void GameController::Describe(Schema<GameController>& schema) {
    schema.Required("levelManager", &GameController::levelManager)
        .Required("ps", &GameController::ps)
        .Required("backdrop", &GameController::backdrop);
    schema.Operation("NextLevel", &GameController::NextLevel)
        .Operation("Retry", &GameController::Retry)
        .Operation("Close", &GameController::Close)
        .Operation("ZoomInCharacter", &GameController::ZoomInCharacter);
}

void GameController::OnCreate() {
    if (Instance) return;
    Instance = this;
    Init();
    Listen(SettingPanel::onChangedListener, &GameController::OnChanged);
}

void GameController::Init() {
    levelManager->Init();
}

void GameController::OnChanged() {
    // Low settings do without these particles. SetUp calls this too, since GoHome stops them.
    if (SettingPanel::Instance->isLowSettings) return ps->Stop();
    ps->Play();
}

void GameController::SetUp(int level, GameMode mode, bool /*isFromMenu*/, bool /*delay*/) {
    rescueID = trialSword = NONE;
    isInstantWin = canClaimQuestBonus = false;
    // Level 5 is a replay once level 6 is unlocked. FinishLevel sets this again from the saved
    // stars.
    isReplayLevel = level < PrefInfo::GetTotalUnlockedLevel(mode);
    OnChanged();
    Log::Info("SET UP GAME {} {}", level, NameOf(mode));
    CameraShake::Instance->Restore();
    // A level that fails to load sends the player home before any music, ad count or analytics
    // event of a started level.
    if (!PrepareLevel(level, mode)) return GoHome();

    SoundManager::Instance->PlayMusic(SFX::theme, MUSIC_VOLUME);
    ++MasterControl::Instance->adsController->countGame;
    if (isPlayRandom) {
        AnalyticsManager::Instance->LogEvent(
            fmt::format("RANDOM_{}_{}", static_cast<int>(mode), AnalyticsManager::GetLevel(level)));
    } else {
        AnalyticsManager::Instance->LogLevel(level, static_cast<int>(mode));
    }
    SetUpControls(level);
    // A trial skin lasts only as long as it is the current one; if the player has changed, the
    // trial ends here.
    if (PrefInfo::GetTrialSkin() != PrefInfo::GetCurrentSkin()) PrefInfo::SetTrialSkin(PrefInfo::NO_TRIAL);
}

void GameController::SetUpControls(int level) {
    OnScreenKeyHandler& controls = *OnScreenKeyHandler::Instance;
    controls.isActive = true;
    // The saved flag makes this a one-time lesson, but Close clears it when the player leaves
    // level 1 without having passed it.
    if (level == 1 && Prefs::GetInt("MoveTut") == 0) {
        controls.ShowMoveTut();
        Prefs::SetInt("MoveTut", 1);
        controls.HideSwitchZoom();
    } else {
        controls.ShowSwitchZoom();
    }
}

bool GameController::PrepareLevel(int level, GameMode mode) {
    // Must come before the load, while selectedLevelMap is still the level to hide.
    Clear();
    ++attempt;
    isLevelDone = false;
    // What an abandoned try had collected is lost, so restarting a level cannot add up its coins.
    DropEarnings();
    // Set before the load, so that CurrentChapter already answers for the new level while it is
    // being built.
    currentLevel = level;
    currentMode = mode;
    Log::Info("PREARE LEVEL {}", level);
    try {
        levelManager->SetUp(level, mode);
    } catch (const ContentError& error) {
        Log::Fault("{}", error.what());
        return false;
    }
    backdrop->SetActive(true);
    GameUI::Instance->SetUp(level, mode);
    return true;
}

void GameController::Clear() {
    GameUI::Instance->Deactive();
    if (levelManager->selectedLevelMap) levelManager->selectedLevelMap->Deactive();
    backdrop->SetActive(false);
}

void GameController::FinishLevel() {
    // GameOver tests the same flag, so a death just after the win changes nothing, nor does a win
    // just after a death.
    if (std::exchange(isLevelDone, true)) return;
    EffectManager::Instance->PlayFireWork2();
    OnScreenKeyHandler::Instance->isActive = false;
    Log::Info("FINISH LEVEL {}", currentLevel);

    // RecordClear tells a first clear by the stars saved before it, so it may run only once per
    // win; a second call would report a replay.
    isReplayLevel = !RecordClear();
    if (!isReplayLevel) {
        if (currentLevel == 1) Prefs::SetInt("FirstTut", 1);
        std::string version = Device::Get().App().version;
        // Version "1.2.3" goes into the event name as "123".
        std::erase(version, '.');
        AnalyticsManager::Instance->LogEvent("Version_" + version + "_Tut_Level_" +
                                             AnalyticsManager::GetLevel(currentLevel));
    }

    SoundManager& sound = *SoundManager::Instance;
    sound.PlaySFX(sound.soundPrefab->GetWinClip(), JINGLE_VOLUME);
    if (IsLastOpenChallengeLevel()) {
        // The result panel, which pays every other win, is not shown here.
        CoinManager::Instance->AddCoin(std::exchange(currentEarnedCoin, 0));
        FinishChallengePanel::Instance->SetUp(currentMode);
    } else {
        GameUI::Instance->ShowResult(currentLevel, currentEarnedCoin, currentEarnedGem);
    }
    sound.StopMusic();
}

bool GameController::RecordClear() {
    const int stars = PrefInfo::GetLevelStars(currentLevel, currentMode);
    // No stars yet means a first clear. Only then do the reward progress and the unlocked level
    // advance, so replaying an old level does not open new ones.
    if (stars == 0) {
        PrefInfo::SetRewardProgress(PrefInfo::GetRewardProgress() + 1);
        PrefInfo::SetTotalUnlockedLevel(PrefInfo::GetTotalUnlockedLevel(currentMode) + 1, currentMode);
    }
    PrefInfo::SetLevelStats(currentLevel, currentMode, std::max(stars, FULL_STARS), true);
    const int next = currentLevel + 1;
    // Writes the next level's own stars back, so that only its last argument can change anything
    // and a level that was cleared before keeps its result.
    PrefInfo::SetLevelStats(next, currentMode, PrefInfo::GetLevelStars(next, currentMode), true);
    // Raised after the saving, so that listeners read the new progress.
    onLevelCleared.Raise();
    return stars == 0;
}

bool GameController::IsLastOpenChallengeLevel() const {
    // With 10 levels open, clearing level 10 ends the run, while level 9 leads on to 10. The main
    // mode has no such limit.
    return currentMode != GameMode::Block && currentLevel >= Controller::Instance->GetMaxLevel(currentMode);
}

void GameController::GameOver() {
    if (std::exchange(isLevelDone, true)) return;
    SoundManager& sound = *SoundManager::Instance;
    sound.StopMusic();
    sound.PlaySFX(sound.soundPrefab->GetLoseClip(), JINGLE_VOLUME);
    GameUI::Instance->ShowResultFail(currentLevel, currentEarnedCoin);
}

void GameController::NextLevel() {
    Log::Info("NEXT LEVEL");
    const int lastLevel = LevelManager::GetTotalLevel(GameMode::Block);
    const bool isMainMode = currentMode == GameMode::Block;
    if (currentLevel >= lastLevel) {
        RandomLevelPanel::Instance->SetUp();
        // Going home leaves the random level panel to offer what comes next.
        Close();
    } else if (isMainMode && isPlayRandom && SettingPanel::Instance->isRandom) {
        const int level = Random().Range(FIRST_RANDOM_LEVEL, lastLevel);
        Log::Info("RANDOM MISSION: {}", level);
        SetUp(level, currentMode);
    } else if (isMainMode && currentLevel == RATE_LEVEL && Prefs::GetInt("Rate") == 0) {
        Start(DoRatePrompt());
    } else {
        SetUp(currentLevel + 1, currentMode);
    }
    // PrepareLevel has already done this where a new level has started. It matters for the ways
    // through the panels, where the finished level's coins would otherwise stay.
    DropEarnings();
}

Routine GameController::DoRatePrompt() {
    RatePanel::Instance->SetUp();
    co_await RatePanel::Instance->UntilClosed();
    // The panel's answer is read from the saved value, so it has to be closed first. The next
    // level starts whether or not the player rated.
    if (Prefs::GetInt("Rate") == 1) {
        MessagePanel::Instance->SetUp(Localization::Text("/Rate/ThankForReviewText"));
        co_await MessagePanel::Instance->UntilClosed();
    }
    SetUp(currentLevel + 1, currentMode);
}

void GameController::PlayNormalMode() {
    SetUp(Controller::Instance->GetShownLevel(GameMode::Block), GameMode::Block);
}

void GameController::Retry() {
    SetUp(currentLevel, currentMode);
    // The level is already set up again when the ad appears over it. The tracking prompt comes
    // only if no ad was shown, so the two do not meet.
    if (!MasterControl::Instance->ShowInterstitialAd()) AppTrackingListenner::Instance->ShowPopUp();
}

void GameController::Close() {
    // A player who leaves the very first level unfinished gets its lessons again next time.
    if (currentLevel == 1 && PrefInfo::GetTotalUnlockedLevel() == 1) {
        Prefs::SetInt("SwitchTut", 0);
        Prefs::SetInt("MoveTut", 0);
    }
    GoHome();
}

void GameController::GoHome() {
    ps->Stop();
    // Hides the level map through levelManager, so it comes before levelManager is cleared.
    ToLevelMenu();
    levelManager->Clear();
    Controller::Instance->SetUpHome();
}

void GameController::ToLevelMenu() {
    // A level may be left while time is slowed or stopped, and home must not inherit that.
    Time::SetScale(1);
    GameUI::Instance->Close();
    Clear();
}

void GameController::QuickSkip() {
    SetUp(currentLevel + 1, currentMode);
}

void GameController::QuickSkip2() {
    // Kept for the event at the end, since NextLevel changes currentLevel.
    const int skipped = currentLevel;
    isLevelDone = false;
    const bool isFirstPass = RecordClear();
    // A first pass pays 30 coins and 1 gem, a replay 2 coins and no gem. They are added right
    // here, because NextLevel drops the earnings.
    currentEarnedCoin = isFirstPass ? SKIP_COINS : REPLAY_SKIP_COINS;
    currentEarnedGem = isFirstPass ? SKIP_GEMS : 0;
    CoinManager::Instance->AddCoin(currentEarnedCoin);
    CoinManager::Instance->AddGem(currentEarnedGem);
    if (IsLastOpenChallengeLevel()) {
        FinishChallengePanel::Instance->SetUp(currentMode);
    } else {
        NextLevel();
    }
    AnalyticsManager::Instance->LogEvent("SKIP_" + AnalyticsManager::GetLevel(skipped));
}

void GameController::CheckHeart() {
    const DateTime lastDeath = PrefInfo::GetLastDieTime();
    // Whole periods only: 75 minutes make 2. A clock set back gives a negative span, which counts
    // as 0.
    const int periods = std::max(static_cast<int>((DateTime::Now() - lastDeath).TotalMinutes() / REFILLTIME), 0);
    const int hearts = PrefInfo::GetHeart();
    // With 2 hearts and 2 periods only 1 heart is added. A player who has 3 or more keeps them
    // all.
    if (hearts < REFILLED_HEARTS) HeartManager::Instance->AddHeart(std::min(periods, REFILLED_HEARTS - hearts));
    // Moves on by the periods used, not to the present: after 75 minutes it advances by 60, and
    // the other 15 count towards the next heart.
    PrefInfo::SetLastDieTime(lastDeath.AddMinutes(static_cast<double>(periods) * REFILLTIME));
}

void GameController::ActiveUI() {
    GameUI::Instance->Active();
}

void GameController::ZoomInCharacter(Ref<Node> t) {
    Log::Info("ZOOM IN");
    if (t) CameraShake::Instance->ZoomIn(t->LocalPosition() + DOWN * 0.25f, 2.5f);
}

Routine GameController::DoDelayedHome() {
    co_await Seconds(0.1f);
    Controller::Instance->SetUpHome();
}

Routine GameController::DoRewind() {
    const int unlocked = PrefInfo::GetTotalUnlockedLevel(GameMode::IQ);
    // Goes back five levels, but not past the first of the current ten: 18 falls to 13, while 13
    // falls to 11 rather than 8.
    const int level = std::max((unlocked - 1) / 10 * 10 + 1, unlocked - 5);
    PrefInfo::SetEnergy(3);
    PrefInfo::SetTotalUnlockedLevel(level, GameMode::IQ);
    // The lower level is stored before the wait, so leaving the game during it does not avoid the
    // setback.
    co_await Seconds(1);
    LevelRewindPanel::Instance->SetUp(currentLevel, level);
    co_await LevelRewindPanel::Instance->UntilClosed();
    SetUp(level, currentMode);
}
