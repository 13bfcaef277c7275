#pragma once

#include <array>

#include "engine/graphics/Sprite.h"

template <class T>
class Schema;

/// Only `Cash` is paid; the others are only shown.
enum class PrizeType { Cash, Hat, Skin, Armor, Medkit };

constexpr auto EnumNames(PrizeType) {
    return std::array{"Cash", "Hat", "Skin", "Armor", "Medkit"};
}

/// What a crate holds.
struct PrizeInfo {
    static void Describe(Schema<PrizeInfo>& schema);

    PrizeType type = PrizeType::Cash;
    /// For `Cash`, the number of coins.
    int id = 0;
    Sprite icon;
};
