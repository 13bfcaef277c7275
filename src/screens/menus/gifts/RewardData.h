#pragma once

#include <array>
#include <string>

#include "engine/graphics/Sprite.h"

class Node;
template <class T>
class Schema;

enum class Currency { Gold, Heart, Skin };

constexpr auto EnumNames(Currency) {
    return std::array{"Gold", "Heart", "Skin"};
}

/// A prize of the wheel or of a day.
struct RewardData {
    /// How a payment is seen on its way to the counters.
    struct Delivery {
        Node& from;
        Node& heartCounter;
        /// The index of a `RewardTarget`.
        int coinCounter;
        bool quick = true;
    };

    static void Describe(Schema<RewardData>& schema);

    bool IsSkin() const { return currency == Currency::Skin; }
    /// "+500"
    std::string AmountText() const;
    RewardData Doubled() const { return {2 * amount, currency, icon, change}; }
    /// Pays coins or hearts at once.
    void Pay(const Delivery& delivery) const;

    /// For a skin, its id.
    int amount = 0;
    Currency currency = Currency::Gold;
    Sprite icon;
    int change = 0;
};
