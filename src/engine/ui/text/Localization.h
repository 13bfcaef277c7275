#pragma once

#include <fmt/core.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Value.h"
#include "engine/core/Current.h"
#include "engine/core/Event.h"

/// The texts shown to the player. The key "/Common/LevelText", with or without its first slash, is the line
/// `LevelText: {en: ..., kr: ..., vi: ...}` of `assets/text/Common.yaml`.
class Localization : public Current<Localization> {
public:
    static constexpr std::array LANGUAGES{"en", "kr", "vi"};

    /// The text in the current language. An unknown key is a `ContentError`.
    static const std::string& Text(std::string_view key, const Location& askedAt = {});
    /// The text with the arguments in place of its {0}, {1} and so on.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return fmt::vformat(Text(key), fmt::make_format_args(args...));
    }
    static bool Has(std::string_view key);
    /// Loads the whole table. Throws `ContentError`.
    static std::vector<std::string> AllKeys();

    static std::string_view Language() { return LANGUAGES[Get().language]; }
    /// Raises `LanguageChanged`, even for the current language. An unknown code stands for "en".
    static void SetLanguage(std::string_view code);
    static Event<>& LanguageChanged() { return Get().languageChanged; }

private:
    size_t language = 0;
    Event<> languageChanged;
};

struct Reader;

/// A field that names an entry of the text table, which is checked when it is loaded.
struct TextKey {
    explicit operator bool() const { return !key.empty(); }
    const std::string& Text() const { return Localization::Text(key); }

    std::string key;
};

void Read(const Reader& reader, TextKey& result);
