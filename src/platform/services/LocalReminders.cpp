/*
 * Keeps the schedule in a map by id and writes the whole of it to the file after each change.
 * Initialize has to run before the first Send or CancelAllScheduled, because Save writes only what
 * is in memory and would drop the entries of an earlier launch.
 */
#include "platform/services/LocalReminders.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

using Json = nlohmann::ordered_json;

void LocalReminders::Initialize() {
    std::ifstream saved(file);
    if (!saved) return;
    try {
        // A missing or mistyped member throws and ends the loop; the entries read before it stay
        // in the schedule.
        for (const Json& entry : Json::parse(saved)) {
            const DateTime fireTime = DateTime::Parse(entry.at("fireTime").get<std::string>()).value();
            schedule[entry.at("id")] = {{entry.at("title"), entry.at("text"), fireTime}, entry.at("channel")};
        }
    } catch (const std::exception& error) {
        Log::Error("{} is malformed: {}", FILE, error.what());
    }
}

void LocalReminders::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("Local reminders: channel {} \"{}\" ({}), importance {}", channel.id, channel.name, channel.description,
              channel.importance);
}

void LocalReminders::CancelAllScheduled() {
    schedule.clear();
    Save();
}

void LocalReminders::Send(int id, const Notification& notification, const std::string& channelId) {
    // An id that is already scheduled is replaced.
    schedule[id] = {notification, channelId};
    Save();
}

void LocalReminders::Save() const {
    Json list = Json::array();
    for (const auto& [id, entry] : schedule) {
        list.push_back({{"id", id},
                        {"channel", entry.channelId},
                        {"title", entry.notification.title},
                        {"text", entry.notification.text},
                        {"fireTime", entry.notification.fireTime.ToString()}});
    }
    const std::string draft = file.string() + ".new";
    std::error_code failure;
    // The flush of `endl` brings a write error to light before the rename, so a failed draft does
    // not replace the good file. The error code keeps a failed rename from throwing.
    if (std::ofstream(draft) << list.dump(2) << std::endl) std::filesystem::rename(draft, file, failure);
}
