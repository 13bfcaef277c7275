/*
 * Schedules a series of reminders each time the app is paused. The first instance registers the
 * notification channel and listens for pauses; OnPause then drops the old series, decorates the
 * texts and passes each reminder to Set, which fixes the hour and sends it.
 */
#include "services/reminders/LocalNotificationManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/services/NotificationService.h"

namespace {

// Two hours, then 1, 3, 5, 7, 14, 21 and 28 days after the pause.
constexpr std::array SCHEDULE_MINUTES{120, 1440, 4320, 7200, 10080, 20160, 30240, 40320};
constexpr std::array TITLES{"Let's play!", "Let's go!!"};
constexpr std::array DECORATIONS{"🎁", "🤩", "⏰"};
constexpr std::array VERSIONS_WITHOUT_DECORATIONS{"4.0", "4.1", "4.2", "4.3", "4.4", "5.0", "5.1", "5.2"};
constexpr int MORNING_HOUR = 10;
constexpr int DEFAULT_IMPORTANCE = 3;

std::vector<std::string> Decorated(std::vector<std::string> texts) {
    const std::string system = Device::Get().SystemDescription();
    // One listed version found anywhere in the system's description is enough to leave all the
    // texts plain.
    for (const char* version : VERSIONS_WITHOUT_DECORATIONS) {
        if (system.find(version) != std::string::npos) return texts;
    }
    for (std::string& text : texts) {
        text.insert(0, CosmeticRandom().Pick(DECORATIONS));
        text.append(CosmeticRandom().Pick(DECORATIONS));
    }
    return texts;
}

}  // namespace

void LocalNotificationManager::Describe(Schema<LocalNotificationManager>& schema) {
    schema.Field("notiTexts", &LocalNotificationManager::notiTexts);
}

void LocalNotificationManager::OnCreate() {
    // Later instances neither replace the first nor listen, so one pause does not schedule the
    // series twice.
    if (Instance) return;
    Instance = this;
    InitChannel();
    Listen(Device::Get().onPause, &LocalNotificationManager::OnPause);
}

void LocalNotificationManager::InitChannel() {
    if (std::exchange(isInitChannel, true)) return;
    const AppInfo& app = Device::Get().App();
    NotificationService::Get().Initialize();
    NotificationService::Get().RegisterChannel(
        {app.identifier, app.productName, "Generic notifications", DEFAULT_IMPORTANCE});
}

void LocalNotificationManager::OnPause(bool paused) {
    // Returning before CancelAll keeps the reminders already scheduled when the pause comes from
    // an ad.
    if (isAd || !paused || notiTexts.empty()) return;
    CancelAll();
    const std::vector<std::string> messages = Decorated(notiTexts);
    // The number of texts limits the series: three texts give ids 0 to 2, at two hours, one day
    // and three days, and ten texts still give eight reminders. Each message is drawn at random,
    // so one text may come up twice.
    const int count = static_cast<int>(std::min(messages.size(), SCHEDULE_MINUTES.size()));
    for (int id = 0; id < count; ++id) {
        const std::string& message = CosmeticRandom().Pick(messages);
        Set(id, TimeSpan::FromMinutes(SCHEDULE_MINUTES[id]), CosmeticRandom().Pick(TITLES), message);
    }
}

void LocalNotificationManager::Set(int id, TimeSpan delay, const std::string& title, const std::string& message, int) {
    const DateTime due = DateTime::Now() + delay;
    // Whole hours are added, so the minutes stay: 03:30 moves by 7 hours to 10:30. For 22:00 the
    // difference is -12, which max turns into 0, and the time stands.
    const DateTime fireTime = due.AddHours(std::max(0, MORNING_HOUR - due.Hour()));
    NotificationService::Get().Send(id, {title, message, fireTime}, Device::Get().App().identifier);
}

void LocalNotificationManager::Cancel(int) {
    CancelAll();
}

void LocalNotificationManager::CancelAll() {
    NotificationService::Get().CancelAllScheduled();
}
