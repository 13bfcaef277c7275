#pragma once

#include <string>

#include "engine/device/DateTime.h"
#include "framework/panels/Panel.h"

/// The house ad for another app of the same maker. Like an interstitial, it stops the game while it is up.
class AdInterPanel : public Panel {
public:
    static inline Ref<AdInterPanel> Instance;

    static void Describe(Schema<AdInterPanel>& schema);

    void PostInit() override;
    /// Whether it opened: only for a seasoned player who lacks the app, and not too often.
    bool SetUp();
    void Close() override;
    void OpenURL();

private:
    std::string promotedApp;
    /// The music's volume before the ad.
    float current = 0;
    DateTime lastTime;
};
