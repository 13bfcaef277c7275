#pragma once

#include <filesystem>
#include <map>

#include "engine/services/AnalyticsService.h"

class Mailbox;

/// Stands in for the analytics service with two files in a folder. Each event is a line of `analytics.jsonl`; the
/// remote values are the members of the object in `remote-config.json`, which need not exist.
class LocalAnalytics : public AnalyticsService {
public:
    static constexpr const char* EVENTS_FILE = "analytics.jsonl";
    static constexpr const char* VALUES_FILE = "remote-config.json";

    /// What the dependency check answers. Tests change this.
    int dependencyStatus = AVAILABLE;

    LocalAnalytics(std::filesystem::path folder, Mailbox& mailbox) : folder(std::move(folder)), mailbox(mailbox) {}

    void CheckDependencies(std::function<void(int status)> answer) override;
    void EnableCollection() override;
    void LogEvent(const std::string& name) override;

    void Fetch(std::function<void()> done) override;
    FetchStatus LastFetchStatus() const override { return lastFetchStatus; }
    void Activate() override { active = fetched; }
    std::string GetValue(const std::string& key) const override;

private:
    bool ReadValues();

    std::filesystem::path folder;
    Mailbox& mailbox;
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
};
