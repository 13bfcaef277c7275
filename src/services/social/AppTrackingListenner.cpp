#include "services/social/AppTrackingListenner.h"

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "services/analytics/AnalyticsManager.h"

void AppTrackingListenner::Describe(Schema<AppTrackingListenner>& schema) {
    schema.Field("isTest", &AppTrackingListenner::isTest);
}

void AppTrackingListenner::ReportAnswer() const {
    const std::string count = AnalyticsManager::GetLevel(Prefs::GetInt("ATTPopupCount"));
    AnalyticsManager::Instance->LogEvent("ATAllow_" + count + (IsAllow() ? "_Allow" : "_NotAllow"));
}
