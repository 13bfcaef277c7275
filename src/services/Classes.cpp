/*
 * Enters the service classes into the registry it is given: general services first, then ads,
 * reminders and social. A new service takes two edits here, its header among the includes and its
 * own Add line, since Add takes the class as a template argument.
 */
#include "services/Classes.h"

#include "engine/content/Registry.h"
#include "services/MasterControl.h"
#include "services/ads/AdInterPanel.h"
#include "services/ads/AdPanel.h"
#include "services/ads/AdProgressPanel.h"
#include "services/ads/MasterAdsController.h"
#include "services/ads/MediationAdController.h"
#include "services/ads/UINoInternetPanel.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/reminders/LocalNotification.h"
#include "services/reminders/LocalNotificationManager.h"
#include "services/screenshot.h"
#include "services/social/AppTrackingListenner.h"
#include "services/social/IOSTrackingPanel.h"
#include "services/social/IOSTrackingReminderPanel.h"
#include "services/social/SocialManager.h"

// The registry is taken by reference, so the entries land in the caller's own one and nothing
// needs to be returned.
void RegisterServiceClasses(Registry& registry) {
    registry.Add<MasterControl>();
    registry.Add<AnalyticsManager>();
    registry.Add<screenshot>();

    registry.Add<AdInterPanel>();
    registry.Add<AdPanel>();
    registry.Add<AdProgressPanel>();
    registry.Add<MasterAdsController>();
    registry.Add<MediationAdController>();
    registry.Add<UINoInternetPanel>();

    registry.Add<LocalNotification>();
    registry.Add<LocalNotificationManager>();

    registry.Add<AppTrackingListenner>();
    registry.Add<IOSTrackingPanel>();
    registry.Add<IOSTrackingReminderPanel>();
    registry.Add<SocialManager>();
}
