#pragma once

#include <set>
#include <vector>

#include "engine/device/Device.h"

/// A device for games without a window. Its clock moves only when told to, and it notes what it is asked to do.
class SimulatedDevice : public Device {
public:
    DateTime now{2026, 3, 1, 9};
    bool isOnline = true;
    std::string systemDescription = "Simulated device";
    std::set<std::string> installedApps;

    std::vector<std::string> openedURLs;
    std::vector<int64_t> vibrations;

    explicit SimulatedDevice(AppInfo app) : Device(std::move(app)) {}

    /// Forgets that the last game asked to quit.
    void Relaunch() { isQuitting = false; }

    DateTime Now() const override { return now; }
    bool IsOnline() const override { return isOnline; }
    std::string SystemDescription() const override { return systemDescription; }
    bool IsAppInstalled(const std::string& identifier) const override { return installedApps.contains(identifier); }

    void OpenURL(const std::string& url) override { openedURLs.push_back(url); }
    void Vibrate(int64_t milliseconds) override { vibrations.push_back(milliseconds); }
};
