#pragma once

#include <cstdint>
#include <string>

#include "engine/device/DateTime.h"

/// How the app is known to the device and to the stores.
struct AppInfo {
    std::string identifier;
    std::string productName;
    std::string version;
};

/// What the game asks of the machine it runs on. The platform makes one, which is `Instance` while it exists.
class Device {
public:
    static inline Device* Instance = nullptr;

    Device(const Device&) = delete;
    virtual ~Device() { Instance = nullptr; }

    const AppInfo& App() const { return app; }

    /// The local time.
    virtual DateTime Now() const = 0;
    /// Whether a network can be reached.
    virtual bool IsOnline() const = 0;
    /// The operating system's name and version.
    virtual std::string SystemDescription() const = 0;
    /// Whether the device can launch the app of that identifier.
    virtual bool IsAppInstalled(const std::string& identifier) const = 0;

    virtual void OpenURL(const std::string& url) = 0;
    /// Does nothing on a device without a motor.
    virtual void Vibrate(int64_t milliseconds) = 0;
    /// Saves a PNG of the screen at `scale` times its size. A relative `file` lies in the app's data folder.
    virtual void CaptureScreen(const std::string& file, int scale = 1) = 0;

    /// Ends the app after this frame.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

protected:
    explicit Device(AppInfo app) : app(std::move(app)) { Instance = this; }

private:
    AppInfo app;
    bool isQuitting = false;
};
