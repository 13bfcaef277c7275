#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/AnalyticsService.h"
#include "services/ads/AdConfig.h"
#include "services/analytics/Config.h"

/// The game's one door to the analytics service: it sends named events, and fetches and applies the remote values once
/// in a launch.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> Instance;

    static void Describe(Schema<AnalyticsManager>& schema);

    /// A number as event names spell it: "007", "042", "275".
    static std::string GetLevel(int level);

    /// Asks the service whether it can be used.
    void Init();

    /// The event is sent after a second of game time, or up to four more while the service is not ready.
    void LogEvent(const std::string& eventName);
    void LogLevel(int level, int mode);

    Config config;

private:
    void OnCreate() override;
    void OnStart() override;

    void OnDependenciesChecked(int status);
    void OnFetched();
    void ApplyRemoteValues();

    Routine DoFetch();
    Routine DoApply();
    Routine DoOfferNewGame();
    Routine DoSend(std::string eventName);

    AdConfig adConfig;
    std::optional<int> dependencyStatus;
    FetchStatus result = FetchStatus::Pending;
    bool isReady = false;
    /// The fetch has succeeded.
    bool check = false;
};
