#pragma once

#include <filesystem>
#include <map>

#include "engine/services/NotificationService.h"

/// Stands in for the device's notifications: the current schedule is the list in `reminders.json`.
class LocalReminders : public NotificationService {
public:
    static constexpr const char* FILE = "reminders.json";

    explicit LocalReminders(const std::filesystem::path& folder) : file(folder / FILE) {}

    /// Takes up the schedule that an earlier launch left.
    void Initialize() override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAllScheduled() override;
    void Send(int id, const Notification& notification, const std::string& channelId) override;

private:
    struct Entry {
        Notification notification;
        std::string channelId;
    };

    void Save() const;

    std::filesystem::path file;
    std::map<int, Entry> schedule;
};
