#pragma once

#include "services/social/TrackingConsentPanel.h"

/// Explains the system's tracking-consent prompt before it is shown.
class IOSTrackingPanel : public TrackingConsentPanel {
public:
    static inline Ref<IOSTrackingPanel> Instance;

    static void Describe(Schema<IOSTrackingPanel>& schema);

    void PostInit() override { Instance = this; }

    void SetUp();
    void ShowDiaglog();

private:
    bool UsesBackKey() const override { return false; }
};
