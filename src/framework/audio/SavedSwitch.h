#pragma once

#include <string_view>

#include "engine/device/Prefs.h"

/// One of the player's saved on-and-off settings. Each is on until it is first switched off.
struct SavedSwitch {
    bool IsOn() const { return Prefs::GetInt(key, 1) == 1; }
    /// Returns the new state.
    bool Flip() const {
        Prefs::SetInt(key, IsOn() ? 0 : 1);
        return IsOn();
    }

    std::string_view key;
};

inline constexpr SavedSwitch SOUND_SWITCH{"SoundOn"};
inline constexpr SavedSwitch MUSIC_SWITCH{"MusicOn"};
inline constexpr SavedSwitch VIBRATION_SWITCH{"Vibration"};
inline constexpr SavedSwitch RANDOM_LEVEL_SWITCH{"RandomLevel"};
