/*
 * Keeps three things in step: the saved code, the language in force and the coloured label.
 * PostInit applies the saved language without opening the panel; Select changes all three at once
 * and leaves the panel open. Labels, names and codes are matched by index, so their orders must
 * agree.
 */
#include "screens/menus/settings/LanguagePanel.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Localization.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr std::string_view LANGUAGE_KEY = "Language";
/// Each in itself, so that whoever reads it finds it in any language.
constexpr std::array LANGUAGE_NAMES{"English", "한국어", "Tiếng Việt"};

}  // namespace

void LanguagePanel::Describe(Schema<LanguagePanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("texts", &LanguagePanel::texts);
    schema.Field("defC", &LanguagePanel::defC).Field("pickC", &LanguagePanel::pickC);
    schema.Operation("SetUp", &LanguagePanel::SetUp).Operation("Select", &LanguagePanel::Select);
}

std::string LanguagePanel::SavedLanguage() {
    const std::string saved = Prefs::GetString(LANGUAGE_KEY);
    const auto& offered = Localization::LANGUAGES;
    return std::find(offered.begin(), offered.end(), saved) != offered.end() ? saved : "en";
}

void LanguagePanel::PostInit() {
    Instance = this;
    currentLang = SavedLanguage();
    Localization::SetLanguage(currentLang);
    // Each label needs a name at its index; a fourth label would need a fourth name.
    for (size_t i = 0; i < texts.size(); ++i) texts[i]->SetText(LANGUAGE_NAMES[i]);
}

void LanguagePanel::SetUp(bool first) {
    // Read afresh, so the marked label follows what is saved.
    currentLang = SavedLanguage();
    ColourLabels();
    if (!first) AnalyticsManager::Instance->LogEvent("Panel_LanguageOpen");
    Show();
}

void LanguagePanel::Select(const std::string& key) {
    currentLang = key;
    // Saved before the switch, because SettingPanel reads the saved code when it hears that the
    // language has changed.
    Prefs::SetString(LANGUAGE_KEY, key);
    Localization::SetLanguage(key);
    ColourLabels();
    AnalyticsManager::Instance->LogEvent("Panel_LanguageSwitch_" + key);
}

void LanguagePanel::ColourLabels() {
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i]->color = currentLang == Localization::LANGUAGES[i] ? pickC : defC;
    }
}
