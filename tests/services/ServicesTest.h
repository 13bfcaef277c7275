#pragma once

#include "services/MasterControl.h"
#include "services/ads/MasterAdsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ServicesTest : public GameTest {
protected:
    static MasterControl& Services() { return *MasterControl::Instance; }
    static MasterAdsController& Front() { return *Services().adsController; }

    LocalAdNetwork::Conditions& Conditions(AdFormat format) { return game.RunningGame().Ads().ConditionsOf(format); }
    void SetRemote(std::string_view json) const { Write(LocalAnalytics::VALUES_FILE, json); }

    /// Enough cleared levels and levels started for the gate to open.
    static void EarnAnInterstitial() {
        Prefs::SetInt("TotalUnlockedLevel_Block", 5);
        Front().countGame = 3;
    }
    /// Offline the first loads are refused, so nothing is loaded when the network returns.
    void LaunchWithNothingLoaded() { Play("network off\nlaunch\nnetwork on"); }

    /// Counts the failed loads of that format from now on.
    Subscription CountFailedLoads(AdFormat format, int& failures) {
        LocalAdNetwork& network = game.RunningGame().Ads();
        return (format == AdFormat::Rewarded ? network.onRewarded : network.onInterstitial)
            .Subscribe([&failures](AdNotice notice, int) { failures += notice == AdNotice::LoadFailed; });
    }
};
