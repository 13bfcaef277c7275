#pragma once

#include "engine/device/Device.h"

/// The machine that the windowed game runs on.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(AppInfo app) : Device(std::move(app)) {}

    DateTime Now() const override;
    /// True when an interface other than the loopback is up and has an address.
    bool IsOnline() const override;
    std::string SystemDescription() const override;
    /// True when the app has a desktop entry.
    bool IsAppInstalled(const std::string& identifier) const override;

    void OpenURL(const std::string& url) override;
    /// Rumbles the first device that can.
    void Vibrate(int64_t milliseconds) override;
};
