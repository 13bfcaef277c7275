#pragma once

#include <string>

template <class T>
class Schema;

/// The remote rules of the interstitial gate, named like the saved values they become. A list has one whole number for
/// each tier of progress.
struct AdConfig {
    static void Describe(Schema<AdConfig>& schema);
    /// Throws for a text that cannot be read.
    static AdConfig FromJson(const std::string& text);

    /// Saves the rules, with a fallback for each one that is empty.
    void Init() const;

    /// Seconds added to the wait after a rewarded ad.
    std::string AdSetting_time_reward;
    /// List: the seconds of waiting that allow an interstitial.
    std::string AdSetting_time_normal;
    /// List: the levels started that allow one sooner.
    std::string AdSetting_play;
    /// List: the cleared main levels at which the tiers begin.
    std::string AdSetting_level;
};
