/*
 * Turns the return of focus into an analytics event and closes the panel, provided a subclass has
 * set isSettingsOpenned.
 */
#include "services/social/TrackingConsentPanel.h"

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Prefs.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/AppTrackingListenner.h"

void TrackingConsentPanel::OnCreate() {
    Listen(Device::Get().onFocus, &TrackingConsentPanel::OnFocus);
}

void TrackingConsentPanel::OnFocus(bool hasFocus) {
    if (!IsShowing()) return;
    Log::Info("{} has the focus: {}", ClassName(), hasFocus);
    // Losing focus, or regaining it before the player was sent out, is no answer.
    if (!hasFocus || !isSettingsOpenned) return;
    const std::string count = AnalyticsManager::GetLevel(Prefs::GetInt(POPUP_COUNT_KEY));
    const char* answer = AppTrackingListenner::Instance->IsAllow() ? "_Allow" : "_NotAllow";
    // After two reminders and a consent this sends ATAllow_002_Allow.
    AnalyticsManager::Instance->LogEvent("ATAllow_" + count + answer);
    Close();
}
