/*
 * Looks up texts by a key made of a section and a name. `Find` splits the key, and `SectionNamed`
 * loads that section's table through the asset cache, so `Text` and `Has` can both cause a file to
 * be read. An entry holds its text in all languages and the current language is an index into
 * them, so `SetLanguage` reloads nothing.
 */
#include "engine/ui/text/Localization.h"

#include <algorithm>
#include <map>

#include "engine/content/Assets.h"

namespace {

using Translations = std::array<std::string, Localization::LANGUAGES.size()>;
using Section = std::map<std::string, Translations, std::less<>>;

Translations ReadTranslations(const Value& entry) {
    // The positions match those in `LANGUAGES`, which `Text` relies on when it picks one by index.
    Translations texts;
    for (const Value& text : entry.Entries()) {
        const auto language = std::ranges::find(Localization::LANGUAGES, text.key);
        if (language == Localization::LANGUAGES.end()) text.Fail(fmt::format("unknown language \"{}\"", text.key));
        texts[language - Localization::LANGUAGES.begin()] = text.Text();
    }
    for (size_t i = 0; i < texts.size(); ++i) {
        // A language left out and an empty text look alike here, and both fail the load.
        if (texts[i].empty())
            entry.Fail(fmt::format("\"{}\" has no text in \"{}\"", entry.key, Localization::LANGUAGES[i]));
    }
    return texts;
}

/// Empty when there is no such file.
const Section& SectionNamed(std::string_view name) {
    return Assets::Get().Cached<Section>(name, [name] {
        Section section;
        const std::string file = fmt::format("text/{}.yaml", name);
        if (!Assets::Get().Find(file)) return section;
        const Value table = Assets::Get().LoadYaml(file);
        for (const Value& entry : table.Entries()) section[entry.key] = ReadTranslations(entry);
        return section;
    });
}

const Translations* Find(std::string_view key) {
    if (key.starts_with('/')) key.remove_prefix(1);
    // The last slash splits the key: "/Common/LevelText" gives the section "Common" and the name
    // "LevelText". A key with no slash left counts as unknown.
    const size_t slash = key.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const Section& section = SectionNamed(key.substr(0, slash));
    const auto entry = section.find(key.substr(slash + 1));
    return entry == section.end() ? nullptr : &entry->second;
}

}  // namespace

const std::string& Localization::Text(std::string_view key, const Location& askedAt) {
    const Translations* texts = Find(key);
    if (!texts) throw ContentError(askedAt, fmt::format("unknown text key \"{}\"", key));
    return (*texts)[Get().language];
}

bool Localization::Has(std::string_view key) {
    return Find(key) != nullptr;
}

std::vector<std::string> Localization::AllKeys() {
    std::vector<std::string> keys;
    for (const std::string& section : Assets::Get().List("text", ".yaml")) {
        for (const auto& [name, texts] : SectionNamed(section)) keys.push_back(fmt::format("/{}/{}", section, name));
    }
    return keys;
}

void Localization::SetLanguage(std::string_view code) {
    const auto match = std::ranges::find(LANGUAGES, code);
    Get().language = match == LANGUAGES.end() ? 0 : match - LANGUAGES.begin();
    // The index is set first, so handlers that ask for a text get the new language.
    LanguageChanged().Raise();
}

void Read(const Reader& reader, TextKey& result) {
    result.key = reader.value.Text();
    // Called just for its exception, which carries the place of the field. An empty key passes
    // unchecked.
    if (result) Localization::Text(result.key, reader.value.where);
}
