#pragma once

#include <string>

template <class T>
class Schema;

/// The remote feature flags.
struct Config {
    static void Describe(Schema<Config>& schema);
    /// Members that are missing take the defaults below. Throws for a text that cannot be read.
    static Config FromJson(const std::string& text);

    /// The result panel shows its one-time lucky-spin tutorial.
    bool spinTut = false;
    /// The result panel shows its one-time daily-gift tutorial.
    bool dailyRewardTut = false;
    /// Heart and magnet pickups ask before their rewarded ad.
    bool adConfirmPanel = true;
    /// An interstitial on returning to the app.
    bool focusAd = false;
    /// An interstitial on returning to the home screen.
    bool homeAd = false;
    /// When coins are short, a sword upgrade is offered for an ad: on the home screen, and in a level.
    bool homeUpgradeAd = true;
    bool levelUpgradeAd = true;
};
