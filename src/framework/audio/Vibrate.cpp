/*
 * Passes the duration to the device unless the saved vibration setting is 0; one never saved
 * counts as 1.
 */
#include "framework/audio/Vibrate.h"

#include "engine/device/Device.h"
#include "framework/audio/SavedSwitch.h"

void Vibrate(int64_t milliseconds) {
    if (Prefs::GetInt(VIBRATION_SWITCH.key, 1) != 0) Device::Get().Vibrate(milliseconds);
}
