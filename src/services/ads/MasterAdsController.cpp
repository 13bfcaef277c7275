/*
 * Queues requests for ads and carries them out frame by frame through a chain of network adapters.
 * `Init` collects the adapters from the active children, and `OnFrame` starts the first loads once
 * a network is ready. Adapters mark what is loaded in the `currentLoaded...Ctr` pointers, requests
 * set a pending flag, and `OnFrame` shows an ad when both are there. Results come back through
 * `InterstitialCallback`, `OnRewarded` and `OnFail`; the work after an interstitial is left to
 * `OnFrame` and `OnStep`.
 */
#include "services/ads/MasterAdsController.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Prefs.h"
#include "framework/flow/Controller.h"
#include "framework/panels/Panel.h"
#include "services/MasterControl.h"
#include "services/ads/AdPanel.h"
#include "services/ads/AdProgressPanel.h"
#include "services/ads/IAdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/reminders/LocalNotificationManager.h"

namespace {

constexpr const char* WAIT_START_KEY = "TimeToShowAds";
constexpr size_t TIER_COUNT = 4;
constexpr int DEFAULT_REWARD_SECONDS = 15;
/// Keeps interstitials away from a rewarded ad that may be closed without its reward.
constexpr double REWARDED_AD_GRACE = 60;
constexpr float BANNER_DELAY = 0.1f;
constexpr float MAX_REWARDED_WAIT = 3;

std::vector<int> LoadList(const char* key, const char* fallback) {
    const std::string text = Prefs::GetString(key, fallback);
    std::vector<int> list;
    for (const std::string_view piece : Split(text, ',')) {
        const auto number = ParseInt(piece);
        // One bad piece voids the whole list: "3,x,2" becomes empty, and the gate then refuses for
        // want of four entries.
        if (!number) {
            Log::Error(R"({} is not a list of integers: "{}")", key, text);
            return {};
        }
        list.push_back(*number);
    }
    return list;
}

int LoadNumber(const char* key, int fallback) {
    const std::string text = Prefs::GetString(key, std::to_string(fallback));
    const auto number = ParseInt(text);
    if (!number) Log::Error(R"({} is not an integer: "{}")", key, text);
    return number.value_or(fallback);
}

/// Nothing when the saved time is malformed.
std::optional<DateTime> WaitStart() {
    return Prefs::HasKey(WAIT_START_KEY) ? Prefs::GetDateTime(WAIT_START_KEY) : DateTime(1990, 1, 1);
}

bool RefuseWithError(std::string_view failure) {
    Log::Error("Error: {}", failure);
    return false;
}

std::string NameOf(const IAdsController* adapter) {
    // The adapter interface has no name, so this crosses over to the component; an adapter that is
    // not one makes the cast throw.
    const auto& component = dynamic_cast<const Component&>(*adapter);
    return fmt::format("{} ({})", component.node->name, component.ClassName());
}

AdProgressPanel* OpenWaitingPanel() {
    // A panel the player has closed counts as none, so late results do not touch it.
    AdProgressPanel* panel = AdProgressPanel::Instance;
    return panel && panel->IsShowing() ? panel : nullptr;
}

}  // namespace

void MasterAdsController::Init() {
    RestartInterstitialWait();
    for (const Node& child : node->Children()) {
        auto* adapter = child.Get<IAdsController>();
        if (!adapter || !child.IsActive()) continue;
        if (!adsControllers.empty()) adsControllers.back()->SetNext(adapter);
        adsControllers.push_back(adapter);
        // The callback only sets a flag, so the first loads wait for a frame even if it runs at
        // once.
        adapter->Init(*this, [this] { OnInitComnpleted(); });
    }
    LoadRule();
}

void MasterAdsController::LoadRule() {
    adSetting_level_list = LoadList("AdSetting_level", "3,15,35,60,100");
    adSetting_play_list = LoadList("AdSetting_play", "3,2,2,2,2");
    adSetting_time_normal_list = LoadList("AdSetting_time_normal", "45,45,50,55,55");
    adSetting_time_reward = LoadNumber("AdSetting_time_reward", DEFAULT_REWARD_SECONDS);
}

void MasterAdsController::SetOnTop(const std::string& adNetworkName) {
    const auto found = std::ranges::find_if(adsControllers, [&](const IAdsController* adapter) {
        return NameOf(adapter).find(adNetworkName) != std::string::npos;
    });
    // Moves the match to the front and keeps the others in order: A, B, C, D with C on top becomes
    // C, A, B, D.
    if (found != adsControllers.end()) std::rotate(adsControllers.begin(), found, found + 1);
    Log::Info("TOTAL LIST: {}", adsControllers.size());
    for (size_t i = 0; i < adsControllers.size(); ++i) {
        IAdsController* next = i + 1 < adsControllers.size() ? adsControllers[i + 1] : nullptr;
        adsControllers[i]->SetNext(next);
        if (next) Log::Info("{} -> {}", NameOf(adsControllers[i]), NameOf(next));
    }
}

void MasterAdsController::OnFrame() {
    if (std::exchange(isInit, false)) {
        Log::Info("CTR: FIRST LOADS");
        LoadInterstitial();
        LoadRewardedVideo();
    }
    if (canShow) {
        ResumePanel();
    } else {
        if (interstitialTimer > 0) interstitialTimer -= Time::Delta();
        RunPendingBanner();
        RunPendingFullScreenAd();
    }
    TellReminders();
}

void MasterAdsController::OnStep() {
    chk2 = false;
    // Done once after an interstitial that was closed; one that failed sets `chk2` instead and
    // leaves the wait and the count alone.
    if (!std::exchange(chk, false)) return;
    RestartInterstitialWait();
    AnalyticsManager::Instance->LogEvent("ADS_INTERSTITIAL");
    ResetCountGame();
}

void MasterAdsController::ResumePanel() {
    canShow = false;
    // Cleared before the call, so a request made in `ShowAfterAd` can register a panel of its own.
    if (Panel* panel = std::exchange(currentPanel, nullptr)) panel->ShowAfterAd();
}

void MasterAdsController::RunPendingBanner() {
    if (!showBanner) return;
    // Frames of 0.03 seconds add up to 0.12 after four, and the fifth shows the banner.
    if (bannerAdWaitTime < BANNER_DELAY) {
        bannerAdWaitTime += Time::RealDelta();
        return;
    }
    bannerAdWaitTime = 0;
    showBanner = false;
    adsControllers.back()->ShowBanner();
}

void MasterAdsController::RunPendingFullScreenAd() {
    if (showInterstitial && currentLoadedInterstitialCtr) {
        showInterstitial = false;
        // The adapter is forgotten before it is asked, so one load counts for one show and the
        // next has to be reported anew.
        isAdUp = std::exchange(currentLoadedInterstitialCtr, nullptr)->ShowInterstitial();
    } else if (showReward && currentLoadedRewardCtr) {
        showReward = false;
        isAdUp = std::exchange(currentLoadedRewardCtr, nullptr)->ShowRewardedVideo();
        SetRewardUser();
    } else if (showReward) {
        WaitForRewardedLoad();
    }
}

void MasterAdsController::WaitForRewardedLoad() {
    rewardedAdWaitTime += Time::RealDelta();
    if (rewardedAdWaitTime <= MAX_REWARDED_WAIT) return;
    Log::Info("CTR: AD IS FAILED TO LOAD2");
    // Only the panel learns of the timeout. `showReward` stays set, so an ad that loads later is
    // still shown, and the check repeats after another three seconds.
    rewardedAdWaitTime = 0;
    if (AdProgressPanel* panel = OpenWaitingPanel()) panel->OnFail();
}

void MasterAdsController::TellReminders() const {
    // A rewarded request that is still loading does not count as an ad.
    LocalNotificationManager::Instance->isAd = isAdUp || showInterstitial || (showReward && currentLoadedRewardCtr);
}

bool MasterAdsController::isAllowShowInter(bool overwrite) const {
    if (overwrite) return true;
    const auto waitStart = WaitStart();
    if (!waitStart) return RefuseWithError("the saved time of the last ad is malformed");
    const int cleared = Controller::Instance ? Controller::Instance->GetMaxNormalLevel() : 0;
    const double elapsed = (DateTime::Now() - *waitStart).TotalSeconds();
    Log::Info("<><><><>LEVEL :{} || TIME AD :{:.2f}", cleared, elapsed);

    if (std::min({adSetting_level_list.size(), adSetting_play_list.size(), adSetting_time_normal_list.size()}) <
        TIER_COUNT) {
        return RefuseWithError("an ad rule is not a list of at least four integers");
    }
    if (cleared < adSetting_level_list[0]) return false;
    // Finds the last tier whose level is reached: with levels 3,10,35,60 and 40 cleared, `tier`
    // ends at 2. Entries after the fourth are not read.
    size_t tier = 0;
    while (tier + 1 < TIER_COUNT && cleared >= adSetting_level_list[tier + 1]) ++tier;

    // With 60 seconds for the tier and 15 for the reward, the wait is 75. The sum is made in 64
    // bits so that large settings cannot overflow.
    const int64_t wait = int64_t{adSetting_time_normal_list[tier]} + (isReward ? adSetting_time_reward : 0);
    Log::Info("CHECK TIME : count: {} \ttime: {}", countGame, wait);
    // Either condition is enough: the levels started can open the gate before the time is up.
    return countGame >= adSetting_play_list[tier] || elapsed >= static_cast<double>(wait);
}

bool MasterAdsController::ShowInterstitial(Panel* panel) {
    if (!isAllowShowInter(false)) {
        Log::Info("CTR: INTERSTITIAL REFUSED");
        InterstitialCallback(false);
        return false;
    }
    // Nothing is queued here: `panel` is not kept and gets no `ShowAfterAd`, and the ad that loads
    // serves a later request.
    if (!currentLoadedInterstitialCtr) {
        LoadInterstitial();
        return true;
    }
    // Until the wait is restarted, `WaitStart` now answers 1990, so an ad that fails to show
    // leaves the time rule met for the next try.
    Prefs::DeleteKey(WAIT_START_KEY);
    currentPanel = panel;
    showInterstitial = true;
    TellReminders();
    return true;
}

void MasterAdsController::LoadInterstitial() {
    if (currentLoadedInterstitialCtr || adsControllers.empty()) return;
    Log::Info("CTR: LOAD INTERSTITIAL");
    adsControllers.front()->LoadInterstitial();
}

bool MasterAdsController::IsInterstitialReady() {
    return !adsControllers.empty() && adsControllers.front()->IsInterstitialReady();
}

// Only records the result, because an adapter may call it in the middle of a show; `OnFrame`
// resumes the panel and `OnStep` does the bookkeeping.
void MasterAdsController::InterstitialCallback(bool showResult) {
    Log::Info("CALL BACK {}", showResult ? "True" : "False");
    if (currentPanel) canShow = true;
    isReward = false;
    (showResult ? chk : chk2) = true;
    isAdUp = false;
}

void MasterAdsController::ShowRewardedVideo() {
    Log::Info("CTR: SHOW REWARDED VIDEO");
    rewardedAdWaitTime = 0;
    showReward = true;
    TellReminders();
    if (currentLoadedRewardCtr) return SetRewardUser();
    // Opened before the load, so that a failure reported during it finds the panel on screen.
    if (AdProgressPanel::Instance) AdProgressPanel::Instance->SetUp();
    LoadRewardedVideo();
}

void MasterAdsController::LoadRewardedVideo() {
    if (currentLoadedRewardCtr || adsControllers.empty()) return;
    Log::Info("CTR: LOAD REWARDED VIDEO");
    adsControllers.front()->LoadRewardedVideo();
}

void MasterAdsController::OnRewarded() {
    Log::Info("CTR: REWARDED");
    masterControl->OnRewardedAd();
    isAdUp = false;
    if (AdProgressPanel* panel = OpenWaitingPanel()) panel->Close();
    LoadRewardedVideo();
    // Replaces the grace set by `SetRewardUser`. With a tier wait of 60, a reward setting of 15
    // and `isReward` still set, time alone opens the gate 90 seconds from here: 15 ahead plus a
    // wait of 75.
    RestartInterstitialWait(adSetting_time_reward);
    ResetCountGame();
    AnalyticsManager::Instance->LogEvent("ADS_REWARD");
}

// The adapter loads again: at once after a failed show, and ever later after failed loads, which would otherwise follow
// each other without a pause for as long as the network has nothing to give.
void MasterAdsController::OnFail() {
    Log::Info("CTR: REWARDED VIDEO FAILED");
    showReward = false;
    isAdUp = false;
    if (AdProgressPanel* panel = OpenWaitingPanel()) panel->OnFail();
    // Comes last, because the callback may ask for another ad, and the lines above would cancel
    // that request.
    masterControl->OnFail();
}

bool MasterAdsController::ShowBanner() {
    Log::Info("CTR: SHOW BANNER");
    // Only a loaded banner becomes pending. The answer is true in both cases and does not say that
    // a banner will appear.
    if (currentLoadedBannerCtr) {
        showBanner = true;
    } else {
        LoadBanner();
    }
    return true;
}

void MasterAdsController::HideBanner() {
    Log::Info("CTR: HIDE BANNER");
    // Also drops a show that is still waiting out its delay.
    showBanner = false;
    if (!adsControllers.empty()) adsControllers.front()->HideBanner();
    if (AdPanel::Instance) AdPanel::Instance->SetActive(false);
}

void MasterAdsController::LoadBanner() {
    if (!adsControllers.empty()) adsControllers.front()->LoadBanner();
}

void MasterAdsController::ResetCountGame() {
    countGame = 0;
    Prefs::SetInt("CountGameToShowAds", 0);
}

void MasterAdsController::SetRewardUser() {
    isReward = true;
    RestartInterstitialWait(REWARDED_AD_GRACE);
}

void MasterAdsController::RestartInterstitialWait(double seconds) {
    Prefs::SetDateTime(WAIT_START_KEY, DateTime::Now().AddSeconds(seconds));
}

void MasterAdsController::SetInterstitialTimer(float seconds) {
    Log::Info("SET TIMER:{}", seconds);
    // `OnFrame` counts this down; `isAllowShowInter` does not look at it.
    interstitialTimer = seconds;
}
