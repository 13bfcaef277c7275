#pragma once

#include "services/social/TrackingConsentPanel.h"

/// Sends a player who has refused tracking to the app's page in the device's settings.
class IOSTrackingReminderPanel : public TrackingConsentPanel {
public:
    static inline Ref<IOSTrackingReminderPanel> Instance;

    static void Describe(Schema<IOSTrackingReminderPanel>& schema);

    void PostInit() override { Instance = this; }

    void SetUp();
    void OpenSettings();
};
