#pragma once

#include <functional>
#include <string>

#include "engine/core/Current.h"

enum class FetchStatus { Success, Failure, Pending };

/// An analytics and remote-configuration service. Answers arrive on the main thread, between frames.
class AnalyticsService : public Current<AnalyticsService> {
public:
    static constexpr int AVAILABLE = 0;

    virtual ~AnalyticsService() = default;

    /// Answers `AVAILABLE`, or the service's own code for what is missing.
    virtual void CheckDependencies(std::function<void(int status)> answer) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name) = 0;

    /// Fetches the remote values, never from a cache.
    virtual void Fetch(std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Makes the fetched values the ones that `GetValue` reads.
    virtual void Activate() = 0;
    /// Empty for a key without a value.
    virtual std::string GetValue(const std::string& key) const = 0;
};
