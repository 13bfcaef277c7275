#pragma once

#include <string>

#include "engine/graphics/Sprite.h"

template <class T>
class Schema;

/// A skin or a sword of the catalogue.
struct Item {
    // The values of `type`, which are also the shop's tabs.
    /// Unlocked by `price` rewarded ads.
    static constexpr int AD_SKIN = 0;
    /// Unlocked by reaching a level, by the daily gift or by the spin.
    static constexpr int PRIZE_SKIN = 1;
    /// Bought at random for coins.
    static constexpr int COIN_SKIN = 2;
    static constexpr int SWORD = 3;
    static constexpr int TYPE_COUNT = 4;

    static void Describe(Schema<Item>& schema);

    bool IsSword() const { return type == SWORD; }
    /// The unlock type under which its ownership is saved.
    int UnlockType() const;
    /// For good: a skin on trial is not owned.
    bool IsOwned() const;
    bool IsOnTrial() const;
    /// Whether it is the skin that is worn, or the sword that is carried.
    bool IsCurrent() const;

    /// Saves one more watched ad. Gives `IsPaidInAds`.
    bool CountAd() const;
    bool IsPaidInAds() const;
    /// The ads watched out of those needed: "1/3".
    std::string AdProgress() const;

    int id = 0;
    int type = AD_SKIN;
    /// In ads, or in coins for a coin skin.
    int price = 1;
    Sprite icon;
    Sprite disableIcon;
    Sprite previewIcon;
    /// For a skin that a level unlocks, the number of that main level.
    std::string name;
    bool isActive = true;
    bool isSpin = false;
    bool isDailyGift = false;
};
