/*
 * Drives two independent flows through the analytics service. Remote values pass through a chain
 * of flags: Init asks for the dependency check, a good answer sets isReady, DoFetch then fetches,
 * a successful fetch sets check, and DoApply then activates and applies the values. Both routines
 * start in OnStart, so the flags alone decide the order. Results land in adConfig, config and
 * Prefs. Events go through DoSend, which does not need the fetch.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Prefs.h"
#include "screens/menus/messages/NewGamePanel.h"
#include "services/MasterControl.h"
#include "services/ads/MasterAdsController.h"

namespace {

constexpr float SEND_DELAY = 1;
constexpr float MAX_WAIT_FOR_SERVICE = 4;

/// Nothing for a key without a value.
std::optional<std::string> ReadRemote(const char* key) {
    std::string value = AnalyticsService::Get().GetValue(key);
    Log::Info("Remote {}: {}", key, value);
    return value.empty() ? std::nullopt : std::optional(std::move(value));
}

/// Whether there was a value.
bool StoreRemoteText(const char* key) {
    const auto text = ReadRemote(key);
    if (text) Prefs::SetString(key, *text);
    return text.has_value();
}

void StoreRemoteInt(const char* key) {
    const auto text = ReadRemote(key);
    if (!text) return;
    const auto number = ParseInt(*text);
    // The exception leaves ApplyRemoteValues and is caught in DoApply, so one malformed number
    // ends the whole pass. Keys stored before it keep their new values, and later ones are not
    // read.
    if (!number) throw std::runtime_error(fmt::format(R"({} is not an integer: "{}")", key, *text));
    Prefs::SetInt(key, *number);
}

}  // namespace

void AnalyticsManager::Describe(Schema<AnalyticsManager>& schema) {
    schema.Field("adConfig", &AnalyticsManager::adConfig).Field("config", &AnalyticsManager::config);
}

std::string AnalyticsManager::GetLevel(int level) {
    // Pads to three digits, so 7 gets two zeros and 42 gets one, while 1000 keeps its four digits.
    return (level < 10 ? "00" : level < 100 ? "0" : "") + std::to_string(level);
}

void AnalyticsManager::OnCreate() {
    if (!Instance) Instance = this;
}

void AnalyticsManager::OnStart() {
    check = false;
    Start(DoFetch());
    Start(DoApply());
}

void AnalyticsManager::Init() {
    isReady = false;
    Log::Info("Starting analytics");
    // The answer may come after this component is gone, so the Ref is tested before it is used.
    AnalyticsService::Get().CheckDependencies([self = Ref(this)](int status) {
        if (self) self->OnDependenciesChecked(status);
    });
}

void AnalyticsManager::LogEvent(const std::string& eventName) {
    Log::Info("LOG {}", eventName);
    Start(DoSend(eventName));
}

void AnalyticsManager::LogLevel(int level, int mode) {
    Start(DoSend(fmt::format("LEVEL_{}_{}", mode, GetLevel(level))));
}

void AnalyticsManager::OnDependenciesChecked(int status) {
    Log::Info("Analytics dependencies checked");
    dependencyStatus = status;
    // With isReady still false, DoFetch goes on waiting and no remote value is applied in this
    // run.
    if (status != AnalyticsService::AVAILABLE) return Log::Error("Analytics is not available: status {}", status);
    Log::Info("Enabling data collection.");
    AnalyticsService::Get().EnableCollection();
    isReady = true;
}

Routine AnalyticsManager::DoFetch() {
    while (!isReady) co_await NextFrame();
    Log::Info("Fetching data...");
    try {
        AnalyticsService::Get().Fetch([self = Ref(this)] {
            if (self) self->OnFetched();
        });
    } catch (const std::exception& error) {
        Log::Error("The fetch did not start: {}", error.what());
    }
}

void AnalyticsManager::OnFetched() {
    result = AnalyticsService::Get().LastFetchStatus();
    // A failed or pending fetch leaves DoApply waiting, and nothing here fetches again.
    check = result == FetchStatus::Success;
    if (!check) Log::Info("{}", result == FetchStatus::Failure ? "FAIL TO LOAD" : "PENDING");
}

Routine AnalyticsManager::DoApply() {
    while (!check) co_await NextFrame();
    AnalyticsService::Get().Activate();
    try {
        ApplyRemoteValues();
    } catch (const std::exception& error) {
        Log::Error("Bad remote value: {}", error.what());
    }
}

void AnalyticsManager::ApplyRemoteValues() {
    // Without a remote value adConfig keeps what it held, and Init runs in both cases.
    if (const auto text = ReadRemote("AdConfig")) adConfig = AdConfig::FromJson(*text);
    adConfig.Init();
    StoreRemoteInt("level_show_rate");
    if (MasterControl::Instance) MasterControl::Instance->adsController->LoadRule();
    // Only a value that arrived in this fetch starts the offer; one left in Prefs by an earlier
    // launch does not.
    if (StoreRemoteText("NewGame")) Start(DoOfferNewGame());
    StoreRemoteText("SkinRescueSkip");
    StoreRemoteInt("TimeBetweenPopup");
    StoreRemoteText("PopUpInternet");
    if (const auto text = ReadRemote("Config")) config = Config::FromJson(*text);
}

Routine AnalyticsManager::DoOfferNewGame() {
    while (!NewGamePanel::Instance) co_await NextFrame();
    NewGamePanel::Instance->SetUp();
}

// The name is taken by value because the routine outlives the call: LogLevel passes a temporary
// string.
Routine AnalyticsManager::DoSend(std::string eventName) {
    co_await Seconds(SEND_DELAY);
    // Once the budget falls below zero the event is handed over even though the service is not
    // ready.
    for (float budget = MAX_WAIT_FOR_SERVICE; !isReady && budget >= 0; budget -= Time::Delta()) co_await NextFrame();
    Log::Info("LOG EVENT:{}", eventName);
    AnalyticsService::Get().LogEvent(eventName);
}
