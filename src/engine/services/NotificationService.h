#pragma once

#include <string>

#include "engine/core/Current.h"
#include "engine/device/DateTime.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    DateTime fireTime;
};

/// The device's local notifications, which stay scheduled after the app has ended.
class NotificationService : public Current<NotificationService> {
public:
    virtual ~NotificationService() = default;

    virtual void Initialize() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Replaces a scheduled notification of the same id.
    virtual void Send(int id, const Notification& notification, const std::string& channelId) = 0;
};
