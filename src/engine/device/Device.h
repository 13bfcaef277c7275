#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Current.h"
#include "engine/core/Event.h"
#include "engine/device/DateTime.h"

/// How the app is known to the device and to the stores.
struct AppInfo {
    std::string identifier;
    std::string productName;
    std::string version;
};

/// What the game asks of the machine it runs on.
class Device : public Current<Device> {
public:
    /// True when the app goes to the background, where no frames run, and false when it returns.
    Event<bool> onPause;
    /// Whether the app has the player's attention. It is lost before a pause and regained after one.
    Event<bool> onFocus;
    /// For whoever draws the game: the file and the scale of a `CaptureScreen`.
    Event<const std::string&, int> onCapture;

    virtual ~Device() = default;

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
    /// Saves a PNG of this frame at `scale` times the screen's size. A relative `file` lies in the app's data folder.
    void CaptureScreen(const std::string& file, int scale = 1) { onCapture.Raise(file, scale); }

    /// Ends the app after this frame.
    void Quit() { isQuitting = true; }
    bool IsQuitting() const { return isQuitting; }

protected:
    explicit Device(AppInfo app) : app(std::move(app)) {}

    bool isQuitting = false;

private:
    AppInfo app;
};
