#pragma once

#include "services/social/TrackingConsentPanel.h"

/// Explains the system's tracking-consent prompt before it is shown. The back key does not close it.
class IOSTrackingPanel : public TrackingConsentPanel {
public:
    static inline Ref<IOSTrackingPanel> Instance;

    static void Describe(Schema<IOSTrackingPanel>& schema);

    void PostInit() override { Instance = this; }
    void Active() override { ActivateOffStack(); }
    void Hide() override { HideOffStack(); }

    void SetUp();
    void ShowDiaglog();
};
