#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AdNetwork.h"
#include "services/ads/IAdsController.h"

/// Where notes for a crash report would go. No crash reporter is plugged in.
struct CrashBreadcrumbs {
    static void LeaveBreadcrumb(std::string_view /*message*/) {}
};

/// The adapter for the `AdNetwork`. Offline or in the background it neither loads nor shows anything.
class MediationAdController : public Component, public IAdsController {
public:
    static void Describe(Schema<MediationAdController>& schema);

    void Init(MasterAdsController& ctr, std::function<void()> callback) override;

    /// The network loads its banner by itself.
    void LoadBanner() override {}
    bool ShowBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool ShowInterstitial() override;
    void LoadInterstitialEvents() override;
    bool IsInterstitialReady() override;

    void LoadRewardedVideo() override;
    bool ShowRewardedVideo() override;
    void OnRewarded() override { isOnReward = true; }

    /// The game has no native ads.
    void LoadNativeAd() override {}
    void ShowNativeAd() override {}
    void HideNativeAd() override {}

    void SetNext(IAdsController* ctr) override { next = ctr; }

private:
    void OnFrame() override;
    void OnDestroy() override { isDestroyed = true; }

    void OnNetworkReady();
    void OnBannerNotice(AdNotice notice, int errorCode);
    void OnInterstitialNotice(AdNotice notice, int errorCode);
    void OnRewardedNotice(AdNotice notice, int errorCode);
    bool CanServe() const;
    /// Calls `load` again after a delay that grows with the failures in a row.
    void RetryLater(void (MediationAdController::*load)(), int failures);

    std::string appId;
    std::string bannerID, interID, rewardID;
    std::string bannerID_TEST, interID_TEST, rewardID_TEST;
    /// Whether interstitials are served.
    bool active = true;
    bool isTest = false;

    Ref<MasterAdsController> masterAdsController;
    IAdsController* next = nullptr;
    /// Load failures in a row.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool isPause = false;
    bool isDestroyed = false;
    /// A reward waits to be handed to the front in the next frame.
    bool isOnReward = false;
};
