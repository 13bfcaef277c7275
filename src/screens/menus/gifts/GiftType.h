#pragma once

#include <array>

/// The kinds of special gift.
enum class GiftType { Coin, Heart, SkinPurchase, SkinVip };

constexpr auto EnumNames(GiftType) {
    return std::array{"Coin", "Heart", "SkinPurchase", "SkinVip"};
}
