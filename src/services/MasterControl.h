#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class AnalyticsManager;
class MasterAdsController;
class Panel;

/// The root of the outside services and the game's one door to ads. It survives changes of scene; a later copy destroys
/// itself.
class MasterControl : public Component {
public:
    using RewardCallBack = std::function<void(bool earned)>;

    static inline Ref<MasterControl> Instance;

    static void Describe(Schema<MasterControl>& schema);

    /// Asks for a rewarded ad, and runs `reward` once if it is earned and `owner` still exists by then. No answer may
    /// ever come, so the offer must stay usable meanwhile.
    void WatchAdFor(Component* owner, std::function<void()> reward);
    template <class Owner>
    void WatchAdFor(Owner* owner, void (Owner::*reward)()) {
        WatchAdFor(owner, [owner, reward] { (owner->*reward)(); });
    }
    /// The same for a payment, which is made whatever has become of its caller. It may capture only values and `Ref`s.
    void WatchAdForPayment(std::function<void()> payment);

    /// The callback replaces the registered one. It gets true at most once and is then forgotten; false at every
    /// failure to load or show; and nothing when the device is offline or the ad is closed early.
    void ShowRewardedAd(RewardCallBack callBack);
    /// False when the rules refuse an ad. True does not promise one, since none may be loaded. `panel` gets
    /// `ShowAfterAd` when the ad is over.
    bool ShowInterstitialAd(Panel* panel = nullptr);
    /// The interstitial on returning to the app.
    void ShowInter();
    void ShowBanner();
    void HideBanner();

    void OnRewardedAd();
    void OnFail();

    bool HasInternet() const;
    bool CheckAppInstallation(const std::string& bundleId) const;
    void OpenURL(const std::string& link);
    /// The address of an app's page in the store. The game's own identifier is in `Device::App`.
    std::string StorePage(std::string_view appIdentifier) const;

    /// These do nothing on this platform.
    void CheckInternet() {}
    void CheckInternet(const std::function<void(bool)>&) {}
    void ToStore() {}

    Ref<MasterAdsController> adsController;
    RewardCallBack rewardCallBack;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFocus(bool hasFocus);

    Ref<AnalyticsManager> analytics;
    /// An app's identifier is appended to it.
    std::string storeAddress;
    bool isInit = false;
    /// The focus went to an ad of the game's own.
    bool isAwayForAd = false;
};
