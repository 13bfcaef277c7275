#pragma once

#include <string_view>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalAnalytics.h"
#include "platform/services/LocalReminders.h"
#include "platform/services/LocalSocialNetwork.h"
#include "platform/services/Mailbox.h"

class DataFolder;

/// One launch of the game, put together from the engine and the outside services. A real service replaces its local
/// stand-in here. The `Assets`, the `Device`, the `Font` and the data folder must outlive it.
class Game {
public:
    static constexpr std::string_view FIRST_SCENE = "loader";

    static AppInfo Info();

    /// Throws `ContentError`.
    Game(const DataFolder& data, uint64_t seed, std::string_view firstScene = FIRST_SCENE);

    /// Lets 1/60 s pass: a frame of the game, or of the ad that covers it, or nothing in the background.
    void Tick();

    /// What the player has done with the app. A full-screen ad also takes the focus and sends it to the background.
    void SetFocus(bool value);
    void SetInBackground(bool value);
    bool IsPaused() const { return isPaused; }

    LocalAdNetwork& Ads() { return ads; }
    LocalAnalytics& Analytics() { return analytics; }

private:
    void SendNotices();
    void SaveScreen(const std::string& file, int scale) const;

    std::filesystem::path dataFolder;
    Mailbox mailbox;
    LocalAdNetwork ads{mailbox};
    LocalAnalytics analytics;
    LocalReminders reminders;
    LocalSocialNetwork social{mailbox};
    Engine engine;
    AdOverlay adOverlay{ads};
    Subscription captures;

    bool isInBackground = false;
    bool isWindowFocused = true;
    /// What the game was last told.
    bool isPaused = false;
    bool hasFocus = true;
};
