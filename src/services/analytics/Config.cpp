/*
 * Keeps one table that pairs each flag's name with its member, and both the schema and the JSON
 * reader walk it, so the two accept the same names.
 */
#include "services/analytics/Config.h"

#include "engine/content/Schema.h"
#include "services/analytics/JsonRecord.h"

namespace {

constexpr std::pair<const char*, bool Config::*> FLAGS[] = {
    {"spinTut", &Config::spinTut},
    {"dailyRewardTut", &Config::dailyRewardTut},
    {"adConfirmPanel", &Config::adConfirmPanel},
    {"focusAd", &Config::focusAd},
    {"homeAd", &Config::homeAd},
    {"homeUpgradeAd", &Config::homeUpgradeAd},
    {"levelUpgradeAd", &Config::levelUpgradeAd},
};

}  // namespace

void Config::Describe(Schema<Config>& schema) {
    for (const auto& [name, flag] : FLAGS) schema.Field(name, flag);
}

Config Config::FromJson(const std::string& text) {
    const JsonRecord record(text);
    Config config;
    // The field already holds its default, so a text of {} leaves adConfirmPanel true and focusAd
    // false.
    for (const auto& [name, flag] : FLAGS) record.Fill(name, config.*flag);
    return config;
}
