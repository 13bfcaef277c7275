#pragma once

#include "framework/panels/Panel.h"

/// A panel that sends the player out of the app to answer the tracking question, and reports the answer on return.
class TrackingConsentPanel : public Panel {
protected:
    /// How often the reminder was shown.
    static constexpr const char* POPUP_COUNT_KEY = "ATTPopupCount";

    /// The player has been sent to answer.
    bool isSettingsOpenned = false;

private:
    void OnCreate() override;
    void OnFocus(bool hasFocus);
};
