#pragma once

#include <cstdint>

/// Shakes the device, unless the player has switched vibration off.
void Vibrate(int64_t milliseconds);
