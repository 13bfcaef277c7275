#pragma once

#include <string>

#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

enum class AdFormat { Interstitial, Rewarded };

enum class AdNotice { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived, RevenuePaid };

/// An ad mediation service. Results arrive only as notices: on the main thread, between frames, never inside the call
/// that caused them. While a full-screen ad is up the app is in the background, and the notices wait for its return.
class AdNetwork : public Current<AdNetwork> {
public:
    /// The number is the error code of a failure.
    using Notices = Event<AdNotice, int>;

    Event<> onInitialized;
    Notices onBanner;
    Notices onInterstitial;
    Notices onRewarded;

    virtual ~AdNetwork() = default;

    /// To be called before `Initialize`.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::string GetConfiguration() const = 0;

    /// The banner lies at the bottom centre. It begins hidden and loads by itself.
    virtual void CreateBanner(const std::string& unit) = 0;
    virtual void SetBannerBackground(const std::string& unit, Color color) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;

    virtual void Load(AdFormat format, const std::string& unit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
    virtual void Show(AdFormat format, const std::string& unit) = 0;
};
