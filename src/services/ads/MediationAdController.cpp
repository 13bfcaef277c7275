/*
 * Connects the ads front to `AdNetwork`, turning the front's calls into loads and shows and the
 * network's notices into reports. `Init` chooses the ad identifiers and starts the network; once
 * that is ready, the notice handlers are attached before the front hears of it. A loaded notice
 * sets the front's pointer, a failed load plans a later retry, and the end of a show is passed on.
 * Interstitial and rewarded ads are loaded and shown only while `CanServe` holds.
 */
#include "services/ads/MediationAdController.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "services/ads/AdPanel.h"
#include "services/ads/MasterAdsController.h"

namespace {

constexpr int MAX_RETRY_DOUBLINGS = 6;

float RetryDelay(int failures) {
    // Doubles from a delay of 2 after the first failure to 64 after the sixth, and stays there.
    return static_cast<float>(1 << std::min(failures, MAX_RETRY_DOUBLINGS));
}

// `errorCode` matters only to the two failure notices.
void LogNotice(std::string_view ad, AdNotice notice, int errorCode) {
    switch (notice) {
        case AdNotice::Loaded: return Log::Info("{} loaded", ad);
        case AdNotice::LoadFailed: return Log::Info("{} failed to load with error code: {}", ad, errorCode);
        case AdNotice::Displayed: return Log::Info("{} displayed", ad);
        case AdNotice::DisplayFailed: return Log::Info("{} failed to display with error code: {}", ad, errorCode);
        case AdNotice::Clicked: return Log::Info("{} clicked", ad);
        case AdNotice::Hidden: return Log::Info("{} dismissed", ad);
        case AdNotice::RewardReceived: return Log::Info("{} earned its reward", ad);
        case AdNotice::RevenuePaid: return Log::Info("{} revenue paid ({})", ad, AdNetwork::Get().GetConfiguration());
    }
}

void SwitchBackdrop(bool on) {
    if (AdPanel::Instance) AdPanel::Instance->SetActive(on);
}

}  // namespace

void MediationAdController::Describe(Schema<MediationAdController>& schema) {
    schema.Required("appId", &MediationAdController::appId)
        .Required("bannerID", &MediationAdController::bannerID)
        .Required("interID", &MediationAdController::interID)
        .Required("rewardID", &MediationAdController::rewardID)
        .Field("bannerID_TEST", &MediationAdController::bannerID_TEST)
        .Field("interID_TEST", &MediationAdController::interID_TEST)
        .Field("rewardID_TEST", &MediationAdController::rewardID_TEST)
        .Field("active", &MediationAdController::active)
        .Field("isTest", &MediationAdController::isTest);
}

void MediationAdController::Init(MasterAdsController& ctr, std::function<void()> callback) {
    masterAdsController = &ctr;
    // The identifiers are replaced before anything uses them, so the other methods need not know
    // about test mode.
    if (isTest) {
        bannerID = bannerID_TEST;
        interID = interID_TEST;
        rewardID = rewardID_TEST;
    }
    Listen(Device::Get().onPause, [this](bool paused) { isPause = paused; });
    // Listens before `Initialize`, so that readiness reported at once is not missed. The front's
    // callback comes last, because it leads to loads whose notices need the handlers.
    Listen(AdNetwork::Get().onInitialized, [this, callback = std::move(callback)] {
        OnNetworkReady();
        callback();
    });
    AdNetwork::Get().SetSdkKey(appId);
    AdNetwork::Get().Initialize();
}

void MediationAdController::OnNetworkReady() {
    AdNetwork& network = AdNetwork::Get();
    // Attached before the banner is created, so that its loaded notice reaches the front.
    Listen(network.onBanner, &MediationAdController::OnBannerNotice);
    network.CreateBanner(bannerID);
    network.SetBannerBackground(bannerID, BLACK);
    LoadInterstitialEvents();
    Listen(network.onRewarded, &MediationAdController::OnRewardedNotice);
}

void MediationAdController::OnFrame() {
    // Clears the flag before passing the reward on, so one setting pays once, from within a frame.
    if (std::exchange(isOnReward, false)) masterAdsController->OnRewarded();
}

bool MediationAdController::CanServe() const {
    return !isPause && !isDestroyed && Device::Get().IsOnline();
}

bool MediationAdController::ShowBanner() {
    if (!CanServe()) {
        Log::Info("No banner while offline or in the background");
        return false;
    }
    AdNetwork::Get().ShowBanner(bannerID);
    SwitchBackdrop(true);
    return true;
}

void MediationAdController::HideBanner() {
    AdNetwork::Get().HideBanner(bannerID);
    SwitchBackdrop(false);
}

void MediationAdController::OnBannerNotice(AdNotice notice, int errorCode) {
    LogNotice("Banner", notice, errorCode);
    // The front makes a banner show pending only after this pointer is set.
    if (notice == AdNotice::Loaded) masterAdsController->currentLoadedBannerCtr = this;
}

// A load that is asked for takes the place of the retry that waits, so that failures only ever make one chain of
// retries, each later than the one before. `LoadRewardedVideo` does the same.
void MediationAdController::LoadInterstitial() {
    // `active` switches interstitials off; the rewarded methods and `ShowBanner` do not look at
    // it.
    if (!active) return;
    // Cancelled even if the load below is refused. The chain then ends, and the next load has to
    // be asked for.
    CancelCall(&MediationAdController::LoadInterstitial);
    if (!CanServe()) return Log::Info("No interstitial is loaded while offline or in the background");
    AdNetwork::Get().Load(AdFormat::Interstitial, interID);
}

bool MediationAdController::ShowInterstitial() {
    if (!active) return false;
    AdNetwork& network = AdNetwork::Get();
    if (!network.IsInitialized()) {
        // The show does not wait for the start-up; it is reported as failed below.
        network.Initialize();
    } else if (IsInterstitialReady()) {
        CrashBreadcrumbs::LeaveBreadcrumb("AD: SHOW Interstitial ");
        network.Show(AdFormat::Interstitial, interID);
        return true;
    }
    // Without this report the front would not resume the panel that waits for the ad.
    masterAdsController->InterstitialCallback(false);
    return false;
}

void MediationAdController::LoadInterstitialEvents() {
    Listen(AdNetwork::Get().onInterstitial, &MediationAdController::OnInterstitialNotice);
}

bool MediationAdController::IsInterstitialReady() {
    return CanServe() && AdNetwork::Get().IsReady(AdFormat::Interstitial, interID);
}

void MediationAdController::OnInterstitialNotice(AdNotice notice, int errorCode) {
    LogNotice("Interstitial", notice, errorCode);
    switch (notice) {
        case AdNotice::Loaded:
            masterAdsController->currentLoadedInterstitialCtr = this;
            interstitialRetryAttempt = 0;
            break;
        case AdNotice::LoadFailed:
            // Counted up first, so the first failure gives 1 and a delay of 2. A successful load
            // sets the count back to 0.
            RetryLater(&MediationAdController::LoadInterstitial, ++interstitialRetryAttempt);
            masterAdsController->InterstitialCallback(false);
            break;
        case AdNotice::DisplayFailed:
            // This ad had loaded, so the next is asked for at once, without the growing delay.
            LoadInterstitial();
            masterAdsController->InterstitialCallback(false);
            CrashBreadcrumbs::LeaveBreadcrumb("AD: Interstitial failed to display");
            break;
        case AdNotice::Hidden:
            // True makes the front restart its wait and level count in its next step.
            masterAdsController->InterstitialCallback(true);
            LoadInterstitial();
            break;
        default: break;
    }
}

void MediationAdController::LoadRewardedVideo() {
    CancelCall(&MediationAdController::LoadRewardedVideo);
    // A refused load sends no report; the front's own three-second limit then changes the waiting
    // panel to its failure look.
    if (CanServe()) AdNetwork::Get().Load(AdFormat::Rewarded, rewardID);
}

void MediationAdController::RetryLater(void (MediationAdController::*load)(), int failures) {
    // The method pointer tells which waiting call to cancel, so the two kinds of ad keep separate
    // chains.
    CancelCall(load);
    CallLater(load, RetryDelay(failures));
}

bool MediationAdController::ShowRewardedVideo() {
    if (!CanServe() || !AdNetwork::Get().IsReady(AdFormat::Rewarded, rewardID)) return false;
    CrashBreadcrumbs::LeaveBreadcrumb("AD: SHOW REWARD ");
    AdNetwork::Get().Show(AdFormat::Rewarded, rewardID);
    return true;
}

void MediationAdController::OnRewardedNotice(AdNotice notice, int errorCode) {
    LogNotice("Rewarded ad", notice, errorCode);
    switch (notice) {
        case AdNotice::Loaded:
            masterAdsController->currentLoadedRewardCtr = this;
            rewardedRetryAttempt = 0;
            break;
        case AdNotice::LoadFailed:
            RetryLater(&MediationAdController::LoadRewardedVideo, ++rewardedRetryAttempt);
            masterAdsController->OnFail();
            break;
        case AdNotice::DisplayFailed:
            masterAdsController->OnFail();
            LoadRewardedVideo();
            break;
        case AdNotice::RewardReceived: OnRewarded(); break;
        // Loads nothing: after a reward the front asks for the next ad, and after an early close
        // the next request does.
        case AdNotice::Hidden: masterAdsController->OnRewardedHidden(); break;
        default: break;
    }
}
