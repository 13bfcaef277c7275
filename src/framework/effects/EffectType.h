#pragma once

#include <array>

/// The effect numbers: the slots of `EffectManager`. What each looks like is its template in `templates/effects/`.
enum class EffectType {
    GroundDust,
    PickupSparkle,
    Revive,
    AmountText,
    RockPiece,
    WeaponBreak,
    PlatformBreak,
    PlatformRegrow,
    DeathSmoke,
    BossLanding,
    CrateBreak,
    DamageNumber,
    HitSpark,
    AcidSplash,
    Explosion,
    BossFire,
    SpikeBreak,
    Splash,
    WebSplat,
};

constexpr auto EnumNames(EffectType) {
    return std::array{"GroundDust",  "PickupSparkle", "Revive",         "AmountText", "RockPiece",
                      "WeaponBreak", "PlatformBreak", "PlatformRegrow", "DeathSmoke", "BossLanding",
                      "CrateBreak",  "DamageNumber",  "HitSpark",       "AcidSplash", "Explosion",
                      "BossFire",    "SpikeBreak",    "Splash",         "WebSplat"};
}
