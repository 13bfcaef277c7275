#pragma once

#include <functional>

class MasterAdsController;

/// An adapter between the ad front and one ad network. It reports to the front what has loaded and how an ad ended.
class IAdsController {
public:
    /// Calls `callback` once the network is ready.
    virtual void Init(MasterAdsController& ctr, std::function<void()> callback) = 0;

    // Each `Show` answers whether the network was asked to show the ad.
    virtual void LoadBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual void HideBanner() = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool ShowInterstitial() = 0;
    virtual void LoadInterstitialEvents() = 0;
    virtual bool IsInterstitialReady() = 0;

    virtual void LoadRewardedVideo() = 0;
    virtual bool ShowRewardedVideo() = 0;
    virtual void OnRewarded() = 0;

    virtual void LoadNativeAd() = 0;
    virtual void ShowNativeAd() = 0;
    virtual void HideNativeAd() = 0;

    virtual void SetNext(IAdsController* ctr) = 0;

protected:
    ~IAdsController() = default;
};
