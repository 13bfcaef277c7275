/*
 * Appends events to one file and reads remote values from another. Fetch fills the map `fetched`,
 * Activate copies that to `active`, and GetValue looks only in `active`, so new values stay unseen
 * until they are activated. Fetch and CheckDependencies leave their callbacks in the mailbox,
 * which runs them after a short delay.
 */
#include "platform/services/LocalAnalytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "platform/services/Mailbox.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr double ANSWER_SECONDS = 0.1;
/// Writing a value back to text recurses, so a file nested without end is refused.
constexpr int MAX_DEPTH = 32;

// The parser calls this as it goes; the exception leaves the parse and ends up in the handler of
// ReadValues.
bool CheckDepth(int depth, Json::parse_event_t, Json&) {
    if (depth > MAX_DEPTH) throw std::runtime_error("nested too deeply");
    return true;
}

/// The service holds only texts, so a number or an object in the file stands for its own JSON text.
std::string AsText(const Json& value) {
    // A null reads the same as a missing key does in GetValue.
    if (value.is_null()) return "";
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void LocalAnalytics::CheckDependencies(std::function<void(int status)> answer) {
    mailbox.Post([this, answer = std::move(answer)] { answer(dependencyStatus); }, ANSWER_SECONDS);
}

void LocalAnalytics::EnableCollection() {
    Log::Info("Local analytics: events go to {}", EVENTS_FILE);
}

void LocalAnalytics::LogEvent(const std::string& name) {
    const Json line = {{"time", DateTime::Now().ToString()}, {"event", name}};
    // The `replace` handler substitutes invalid UTF-8 in a name, where the default one would
    // throw. An indent of -1 keeps the event on one line.
    std::ofstream(folder / EVENTS_FILE, std::ios::app)
        << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void LocalAnalytics::Fetch(std::function<void()> done) {
    lastFetchStatus = FetchStatus::Pending;
    mailbox.Post(
        [this, done = std::move(done)] {
            // The network is checked on delivery, not when Fetch is called. The status is set
            // before `done`, which may read it.
            lastFetchStatus = Device::Get().IsOnline() && ReadValues() ? FetchStatus::Success : FetchStatus::Failure;
            done();
        },
        ANSWER_SECONDS);
}

std::string LocalAnalytics::GetValue(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

bool LocalAnalytics::ReadValues() {
    // A missing file counts as success with no values.
    fetched.clear();
    try {
        if (!std::filesystem::exists(folder / VALUES_FILE)) return true;
        const Json values = Json::parse(std::ifstream(folder / VALUES_FILE), CheckDepth);
        if (!values.is_object()) throw std::runtime_error("not a JSON object");
        for (const auto& [key, value] : values.items()) fetched[key] = AsText(value);
        return true;
    } catch (const std::exception& error) {
        Log::Error("{} is malformed: {}", VALUES_FILE, error.what());
        return false;
    }
}
