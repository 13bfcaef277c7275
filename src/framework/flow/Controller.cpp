/*
 * Brings the game up behind a title picture and moves the player between home and levels. OnCreate
 * makes the first instance the shared one, applies the one-time rules to the saved progress and
 * starts DoSetUp, which prepares home under the title and then fades it. SetUpHome also runs on
 * the way back from a level, and backHomeCount tells that from the launch. PlayChallenge hides
 * home and, after a short delay, hands over to GameController.
 */
#include "framework/flow/Controller.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "engine/ui/text/Localization.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelManager.h"
#include "framework/flow/MenuController.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"
#include "screens/level/hud/GameUI.h"
#include "screens/level/milestones/NewChallengePanel.h"
#include "screens/level/milestones/RatePanel.h"
#include "screens/menus/daily/DailyRewardPanel.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"
#include "screens/menus/home/Home.h"
#include "screens/menus/modes/FinishEndlessPanel.h"
#include "services/MasterControl.h"
#include "services/ads/AdPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/social/AppTrackingListenner.h"

namespace {

constexpr int LEVELS_PER_THRESHOLD = 5;
/// Time for the home screen to leave.
constexpr float LEVEL_START_DELAY = 0.48f;

}  // namespace

void Controller::Describe(Schema<Controller>& schema) {
    schema.Required("loadingObj", &Controller::loadingObj)
        .Required("loading", &Controller::loading)
        .Required("adPanel", &Controller::adPanel)
        .Field("isTest", &Controller::isTest)
        .Field("testLevel", &Controller::testLevel)
        .Field("testAD", &Controller::testAD)
        .Field("captureLevels", &Controller::captureLevels);
    schema.Operation("SetUp", &Controller::SetUp)
        .Operation("QuickSkip", &Controller::QuickSkip)
        .Operation("ShowLoading", &Controller::ShowLoading);
}

void Controller::OnCreate() {
    if (!Instance) {
        Instance = this;
        ApplyFirstRunRules();
        Start(DoSetUp());
    }
    adPanel->Init();
    if (isTest) PrefInfo::SetHeart(100);
    CountSession();
}

void Controller::ApplyFirstRunRules() {
    // Runs once per installation, as the flag is saved. Gems are set to one for each main level
    // already passed, so a player who stands at level 20 gets 19.
    if (Prefs::GetInt("GemCheck") == 0) {
        Prefs::SetInt("GemCheck", 1);
        PrefInfo::SetGem(PrefInfo::GetTotalUnlockedLevel() - 1);
    }
    if (testLevel && Prefs::GetInt("TESTTESTLEVEL") == 0) {
        Prefs::SetInt("TESTTESTLEVEL", 1);
        PrefInfo::SetCoin(999999);
        PrefInfo::SetTotalUnlockedLevel(97);
    }
}

void Controller::CountSession() {
    if (PrefInfo::GetTotalUnlockedLevel() == 1) Prefs::SetInt("NewUser", 1);
    // Only players first seen at level 1 are counted. For the others the count is set to 2 and no
    // event is sent, and since NewUser is saved, a new player goes on being counted after level 1.
    if (Prefs::GetInt("NewUser") != 1) return Prefs::SetInt("CountSession", 2);

    // The default of 1 makes the first launch report itself as 1; the number for the next launch
    // is stored at the end.
    const int launches = Prefs::GetInt("CountSession", 1);
    const std::string number = AnalyticsManager::GetLevel(launches);
    if (MasterControl::Instance->HasInternet())
        AnalyticsManager::Instance->LogEvent("Count_InternetConnected_" + number);
    AnalyticsManager::Instance->LogEvent("Count_Session_" + number);
    Prefs::SetInt("CountSession", SaturatingAdd(launches, 1));
}

Routine Controller::DoSetUp() {
    loadingObj->SetActive(true);
    co_await NextFrame();
    Listen(Localization::LanguageChanged(), &Controller::OnLanguageChanged);
    // Fills MODE_NAMES for the language already in use, without waiting for a change.
    OnLanguageChanged();
    SetUpHome();
    co_await NextFrame();
    // In real time, since a gift may have stopped the game's.
    for (float alpha = 1; alpha > 0; alpha -= Time::RealDelta()) {
        loadingObj->opacity = alpha;
        co_await NextFrame();
    }
    // From here on HasStartedUp returns true.
    loadingObj->SetActive(false);
    LocalNotificationManager::Instance->Init();
}

void Controller::SetUpHome() {
    ++backHomeCount;
    GameController::Instance->isLevelDone = false;
    MenuController::Instance->SetUp();
    // The launch itself counts as 1, so an ad can come only from the second visit on. The ad is
    // asked for last, because that call shows it. If it is shown, the gift panel is left out for
    // this visit.
    if (backHomeCount > 1 && AnalyticsManager::Instance->config.homeAd &&
        MasterControl::Instance->ShowInterstitialAd()) {
        return AnalyticsManager::Instance->LogEvent("Mone_Ads_Inter_BackPlay");
    }
    if (!DailyRewardPanel::Instance->IsOpen()) SpecialGiftPanel::Instance->SetUp();
}

void Controller::PlayChallenge(int level, GameMode mode) {
    Log::Info("LEVEL: {} {}", level, NameOf(mode));
    Home& home = *MenuController::Instance->home;
    // A level beyond the mode's last one starts nothing: home is set up and shown again under the
    // message, and isStarted is cleared.
    if (level > GetTotalLevel(mode)) {
        FinishEndlessPanel::Instance->SetUp(Localization::Text("/Message/ComingSoonText"));
        home.SetUp();
        home.Active();
        home.isStarted = false;
        return;
    }
    SoundManager::Instance->StopMusic();
    home.isStarted = true;
    PrepareLevel(level, mode);
    home.Hide();
    // The prompt is held back until the first main level has been passed.
    if (PrefInfo::GetTotalUnlockedLevel() > 1) AppTrackingListenner::Instance->ShowPopUp();
}

void Controller::PrepareLevel(int level, GameMode mode) {
    SoundManager::Instance->PlaySFX(SFX::openGame, 0.6f);
    Start(DoStartLevel(level, mode));
}

Routine Controller::DoStartLevel(int level, GameMode mode) {
    // PrepareLevel returns at once, so PlayChallenge can hide home while this wait runs.
    co_await Seconds(LEVEL_START_DELAY);
    GameController::Instance->SetUp(level, mode, false, true);
}

int Controller::GetTotalLevel(GameMode mode) const {
    return LevelManager::GetTotalLevel(mode);
}

int Controller::GetShownLevel(GameMode mode) const {
    // A player who has passed everything is unlocked one beyond the end, so with 100 levels 101 is
    // brought back to 100.
    return std::min(PrefInfo::GetTotalUnlockedLevel(mode), GetTotalLevel(mode));
}

int Controller::GetMaxNormalLevel() const {
    return GetShownLevel(GameMode::Block) - 1;
}

int Controller::GetMaxLevel(GameMode currentMode) const {
    // The first row belongs to the mode with value 1. Modes 0 and 5 give rows -1 and 4, both
    // outside the four rows, and so have no open levels.
    const int row = static_cast<int>(currentMode) - 1;
    if (row < 0 || row >= std::ssize(levelChallengeUnlock)) return 0;
    const int unlocked = PrefInfo::GetTotalUnlockedLevel();
    // A threshold counts once it is passed, not when it is reached. In the first row, with level
    // 25 unlocked, 12, 18 and 24 count, which opens 15 levels; with 24 unlocked it is 10.
    const auto passed =
        std::ranges::count_if(levelChallengeUnlock[row], [unlocked](int level) { return level < unlocked; });
    return std::min(static_cast<int>(passed) * LEVELS_PER_THRESHOLD, GetTotalLevel(currentMode));
}

int Controller::IsAtUnlockLevel(int currentLevel, bool& isFirst, int& index) const {
    const auto& thresholds = levelChallengeUnlock.front();
    // Only the first row is searched, from its end. Level 24 gives index 2, isFirst true and a
    // result of 0. A level that is no threshold leaves index at -1, which also makes isFirst
    // false, since -1 % 2 is -1.
    index = static_cast<int>(thresholds.size()) - 1;
    while (index >= 0 && thresholds[index] != currentLevel) --index;
    isFirst = index % 2 == 0;
    return index >= 0 ? 0 : -1;
}

void Controller::OnLanguageChanged() {
    for (size_t mode = 0; mode < MODE_NAMES.size(); ++mode) {
        // The text keys are numbered like the GameMode values, so the order of the enum, of
        // MODE_NAMES and of the keys has to stay the same.
        MODE_NAMES[mode] = Localization::Text("Common/Mode" + std::to_string(mode));
    }
}

void Controller::QuickSkip() {
    // Both test flags must be on, and none of the three panels may be open, or the skip would
    // start a level beneath it.
    if (!testLevel || !isTest) return;
    if (FinishEndlessPanel::Instance->IsOpen() || NewChallengePanel::Instance->IsOpen() ||
        RatePanel::Instance->IsOpen())
        return;
    GameController::Instance->QuickSkip();
}

void Controller::ShowLoading() {
    Start(DoShowLoading());
}

Routine Controller::DoShowLoading() {
    loading->SetActive(true);
    // Fades in over half a second. The clamp keeps the last step from taking the opacity above 1.
    for (loading->opacity = 0; loading->opacity < 1; loading->opacity = Clamp01(loading->opacity + 2 * Time::Delta())) {
        co_await NextFrame();
    }
}

Routine Controller::DoCapture2() {
    EffectManager::Instance->node->SetActive(false);
    for (const int level : captureLevels) {
        GameController::Instance->SetUp(level, GameMode::Block);
        co_await Seconds(0.1f);
        // Hidden anew for each level, because GameController::SetUp sets the interface up again.
        GameUI::Instance->node->SetActive(false);
        co_await RealSeconds(1);
        Device::Get().CaptureScreen(fmt::format("{}/Level{}.png", NameOf(GameMode::Block), level + 1));
        co_await Seconds(0.3f);
    }
}
