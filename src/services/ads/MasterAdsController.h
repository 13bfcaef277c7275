#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class IAdsController;
class MasterControl;
class Panel;

/// The ad front: it decides whether an interstitial may be shown, runs the request for a rewarded ad, and turns what
/// the adapters report into the answers the game relies on. The adapters sit on its children and live as long as it.
class MasterAdsController : public Component {
public:
    void Init();
    /// Reads the gate's rules from the saved values.
    void LoadRule();
    void OnInitComnpleted() { isInit = true; }
    /// Makes the first adapter whose node or class is so named the one that is asked first.
    void SetOnTop(const std::string& adNetworkName);

    bool isAllowShowInter(bool overwrite) const;
    bool ShowInterstitial(Panel* panel);
    void LoadInterstitial();
    void LoadInterstitialEvents() {}
    bool IsInterstitialReady();
    /// True when the player closed the interstitial, false when none came to be shown.
    void InterstitialCallback(bool showResult);

    void ShowRewardedVideo();
    void LoadRewardedVideo();
    void OnRewarded();
    /// A rewarded ad failed to load or to show.
    void OnFail();
    /// A rewarded ad has left the screen, earned or not.
    void OnRewardedHidden() { isAdUp = false; }
    /// A network was asked to show a full-screen ad and has not reported its end.
    bool IsAdUp() const { return isAdUp; }

    bool ShowBanner();
    void HideBanner();
    void LoadBanner();

    void ResetCountGame();
    void SetRewardUser();
    /// The wait for the next interstitial is counted from this many seconds ahead.
    void RestartInterstitialWait(double seconds = 0);

    float GetInterstitialTimer() const { return interstitialTimer; }
    void SetInterstitialTimer(float seconds);
    bool CanPlayInterstitialAd() const { return interstitialTimer <= 0; }

    Ref<MasterControl> masterControl;
    /// The adapter that holds a loaded ad of each kind, or null.
    IAdsController* currentLoadedBannerCtr = nullptr;
    IAdsController* currentLoadedInterstitialCtr = nullptr;
    IAdsController* currentLoadedRewardCtr = nullptr;
    /// Levels started since the last ad.
    int countGame = 0;

private:
    void OnFrame() override;
    void OnStep() override;

    void ResumePanel();
    void RunPendingBanner();
    void RunPendingFullScreenAd();
    void WaitForRewardedLoad();
    void TellReminders() const;

    std::vector<IAdsController*> adsControllers;
    /// The network has become ready, and the first loads are due.
    bool isInit = false;

    /// Shows that are pending.
    bool showBanner = false;
    bool showInterstitial = false;
    bool showReward = false;
    float bannerAdWaitTime = 0;
    float rewardedAdWaitTime = 0;
    /// A network was asked to show a full-screen ad and has not reported its end.
    bool isAdUp = false;

    Ref<Panel> currentPanel;
    /// `currentPanel` is due to be resumed.
    bool canShow = false;
    /// An interstitial has ended: closed by the player, or without being shown.
    bool chk = false;
    bool chk2 = false;
    /// A rewarded ad was shown since the last interstitial ended.
    bool isReward = false;
    float interstitialTimer = 0;

    /// A list whose text is malformed is empty.
    std::vector<int> adSetting_level_list;
    std::vector<int> adSetting_play_list;
    std::vector<int> adSetting_time_normal_list;
    int adSetting_time_reward = 30;
};
