/*
 * Gives the game one object through which it asks for ads, store pages and links. `OnCreate` keeps
 * a single instance and finds the ads front and analytics among its children, and `OnStart`
 * initializes both once. A rewarded request stores its callback, goes to the front, and is
 * answered through `OnRewardedAd` or `OnFail`. `OnFocus` asks for an interstitial when the player
 * returns to the app.
 */
#include "services/MasterControl.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Device.h"
#include "engine/scene/World.h"
#include "framework/flow/Controller.h"
#include "services/ads/MasterAdsController.h"
#include "services/ads/UINoInternetPanel.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

/// Before its children, so that those of a later copy are never created.
constexpr int ORDER = -100;
constexpr float RESUME_AD_DELAY = 0.3f;

}  // namespace

void MasterControl::Describe(Schema<MasterControl>& schema) {
    schema.Order(ORDER).Required("storeAddress", &MasterControl::storeAddress);
}

void MasterControl::OnCreate() {
    // A later copy returns before it links the services or starts listening for focus.
    if (Instance) return node->Destroy();
    Instance = this;
    node->SetParent(World::Get().Root());
    adsController = node->GetInChildren<MasterAdsController>();
    // The front answers rewarded requests through this link, so it has to be set before `Init` can
    // lead to any load.
    adsController->masterControl = this;
    analytics = node->GetInChildren<AnalyticsManager>();
    Listen(Device::Get().onFocus, &MasterControl::OnFocus);
}

void MasterControl::OnStart() {
    // A second `Init` would append the adapters to the front's list again.
    if (std::exchange(isInit, true)) return;
    adsController->Init();
    analytics->Init();
}

// A full-screen ad takes the focus while it is up. Coming back from one of the game's own ads is no return to the app.
void MasterControl::OnFocus(bool hasFocus) {
    if (!hasFocus) {
        isAwayForAd = adsController->IsAdUp();
    } else if (!std::exchange(isAwayForAd, false) && analytics->config.focusAd) {
        CallLater(&MasterControl::ShowInter, RESUME_AD_DELAY);
    }
}

void MasterControl::WatchAdFor(Component* owner, std::function<void()> reward) {
    // The reward may hold a bare pointer to the owner, as the member-function overload does, so
    // the `Ref` is tested before it runs.
    WatchAdForPayment([owner = Ref(owner), reward = std::move(reward)] {
        if (owner) reward();
    });
}

void MasterControl::WatchAdForPayment(std::function<void()> payment) {
    ShowRewardedAd([payment = std::move(payment)](bool earned) {
        if (earned) payment();
    });
}

void MasterControl::ShowRewardedAd(RewardCallBack callBack) {
    // Stored first, because the test branch answers inside this call. An offline request leaves it
    // registered.
    rewardCallBack = std::move(callBack);
    if (Controller::Instance && Controller::Instance->testAD) {
        OnRewardedAd();
    } else if (HasInternet()) {
        adsController->ShowRewardedVideo();
    } else if (UINoInternetPanel::instance) {
        UINoInternetPanel::instance->SetUp();
    }
}

bool MasterControl::ShowInterstitialAd(Panel* panel) {
    return adsController->ShowInterstitial(panel);
}

void MasterControl::ShowInter() {
    // Also logged when the request was allowed but only started a load.
    if (ShowInterstitialAd()) analytics->LogEvent("Mone_Ads_Inter_OnResume");
}

void MasterControl::ShowBanner() {
    adsController->ShowBanner();
}

void MasterControl::HideBanner() {
    adsController->HideBanner();
}

// Either answer may lead to a new request, so neither calls the registered object itself.
void MasterControl::OnRewardedAd() {
    // Emptied before the call, so a second report pays nothing and a request made by the callback
    // keeps its own registration.
    if (const RewardCallBack callBack = std::exchange(rewardCallBack, nullptr)) callBack(true);
}

void MasterControl::OnFail() {
    // The callback stays registered, since a retry hands the same one in again.
    if (const RewardCallBack callBack = rewardCallBack) callBack(false);
}

bool MasterControl::HasInternet() const {
    if (Device::Get().IsOnline()) return true;
    Log::Info("Error. Check internet connection!");
    return false;
}

bool MasterControl::CheckAppInstallation(const std::string& bundleId) const {
    return Device::Get().IsAppInstalled(bundleId);
}

void MasterControl::OpenURL(const std::string& link) {
    Device::Get().OpenURL(link);
}

std::string MasterControl::StorePage(std::string_view appIdentifier) const {
    // Encoding keeps reserved characters in the identifier from changing the structure of the
    // address.
    return storeAddress + PercentEncode(appIdentifier);
}
