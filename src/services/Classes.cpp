#include "services/Classes.h"

#include "engine/content/Registry.h"
#include "services/MasterControl.h"
#include "services/ads/AdPanel.h"
#include "services/ads/MasterAdsController.h"
#include "services/ads/MediationAdController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/reminders/LocalNotification.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/social/AppTrackingListenner.h"
#include "services/social/SocialManager.h"

void RegisterServiceClasses(Registry& registry) {
    registry.Add<MasterControl>();
    registry.Add<AnalyticsManager>();

    registry.Add<AdPanel>();
    registry.Add<MasterAdsController>();
    registry.Add<MediationAdController>();

    registry.Add<LocalNotification>();
    registry.Add<LocalNotificationManager>();

    registry.Add<AppTrackingListenner>();
    registry.Add<SocialManager>();
}
