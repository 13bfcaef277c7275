/*
 * Answers the game's questions about the machine: the clock and the network come from the C
 * library, and the platform name, links and rumble from SDL. The calls do not depend on each
 * other, and the one thing kept between them is the rumble motor.
 */
#include "platform/device/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <ctime>

#include "engine/core/Log.h"
#include "platform/device/Folders.h"

namespace {

constexpr float RUMBLE_STRENGTH = 0.7f;

bool LeadsOutside(const ifaddrs& entry) {
    // An interface can be listed without an address, so the pointer is tested before the family is
    // read.
    if (!entry.ifa_addr || (entry.ifa_flags & IFF_LOOPBACK) || !(entry.ifa_flags & IFF_RUNNING)) return false;
    return entry.ifa_addr->sa_family == AF_INET || entry.ifa_addr->sa_family == AF_INET6;
}

/// Null when there is none. It is closed when SDL shuts down.
SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() <= 0) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    // A device that opens but cannot do a simple rumble counts as none.
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

}  // namespace

DateTime DesktopDevice::Now() const {
    std::timespec moment{};
    std::timespec_get(&moment, TIME_UTC);
    std::tm local{};
    localtime_r(&moment.tv_sec, &local);
    const double second = local.tm_sec + static_cast<double>(moment.tv_nsec) / 1e9;
    // The C library counts years from 1900 and months from 0: 126 and 2 stand for March 2026.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, second};
}

bool DesktopDevice::IsOnline() const {
    ifaddrs* entries = nullptr;
    if (getifaddrs(&entries) != 0) return false;
    const ifaddrs* entry = entries;
    while (entry && !LeadsOutside(*entry)) entry = entry->ifa_next;
    // The answer is taken before the list is freed, since `entry` points into it.
    const bool isOnline = entry != nullptr;
    freeifaddrs(entries);
    return isOnline;
}

std::string DesktopDevice::SystemDescription() const {
    return SDL_GetPlatform();
}

bool DesktopDevice::IsAppInstalled(const std::string& identifier) const {
    std::error_code ignored;
    for (const std::filesystem::path& folder : {UserDataFolder(), {"/usr/local/share"}, {"/usr/share"}}) {
        if (std::filesystem::exists(folder / "applications" / (identifier + ".desktop"), ignored)) return true;
    }
    return false;
}

void DesktopDevice::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::Vibrate(int64_t milliseconds) {
    // Opened at the first call and not tried again, even if that found no motor.
    static SDL_Haptic* const motor = OpenMotor();
    if (motor) SDL_HapticRumblePlay(motor, RUMBLE_STRENGTH, static_cast<Uint32>(milliseconds));
}
