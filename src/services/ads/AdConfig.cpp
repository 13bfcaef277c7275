/*
 * One table ties each saved name to its field and fallback, so that describing the rules, reading
 * them from JSON and saving them as preferences for the ads front all cover the same set.
 */
#include "services/ads/AdConfig.h"

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "services/analytics/JsonRecord.h"

namespace {

struct Rule {
    // Serves as schema field, JSON key and preference key alike.
    const char* name;
    std::string AdConfig::*text;
    const char* fallback;
};

constexpr Rule RULES[] = {
    {"AdSetting_time_reward", &AdConfig::AdSetting_time_reward, "15"},
    {"AdSetting_time_normal", &AdConfig::AdSetting_time_normal, "60,60,60,60,60"},
    {"AdSetting_play", &AdConfig::AdSetting_play, "3,2,2,2,2"},
    {"AdSetting_level", &AdConfig::AdSetting_level, "3,10,35,60,100"},
};

}  // namespace

void AdConfig::Describe(Schema<AdConfig>& schema) {
    for (const Rule& rule : RULES) schema.Field(rule.name, rule.text);
}

AdConfig AdConfig::FromJson(const std::string& text) {
    const JsonRecord record(text);
    AdConfig config;
    for (const Rule& rule : RULES) record.Fill(rule.name, config.*rule.text);
    return config;
}

void AdConfig::Init() const {
    for (const Rule& rule : RULES) {
        const std::string& text = this->*rule.text;
        // Only an empty text is replaced; a malformed one is saved as it stands.
        Prefs::SetString(rule.name, text.empty() ? rule.fallback : text);
    }
}
