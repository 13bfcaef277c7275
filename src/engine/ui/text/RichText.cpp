/*
 * Splits a marked-up UTF-8 text into symbols, each a character or an inline picture with the size
 * and colour in force at that point. Each step of the parser takes one tag or one character, and a
 * tag that cannot be applied comes out as ordinary text. Sizes and colours have separate stacks,
 * so their tags may overlap without being nested.
 */
#include "engine/ui/text/RichText.h"

#include <bit>

#include "engine/content/Assets.h"
#include "engine/core/Text.h"

namespace {

constexpr char32_t BROKEN_CHARACTER = U'?';

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: 0xC3 0xA9 has 2, the lead leaves 3, and
    // 3 << 6 | 0x29 is 0xE9. A single one marks a stray continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return BROKEN_CHARACTER;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return BROKEN_CHARACTER;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

/// The values of the open tags of one kind, innermost last.
template <class T>
class OpenTags {
public:
    std::optional<T> Innermost() const { return count > 0 ? std::optional(values[count - 1]) : std::nullopt; }

    bool Open(std::optional<T> value) {
        if (!value) return false;
        // The depth stops at 8, so a ninth open tag replaces the eighth.
        count = std::min(count + 1, values.size());
        values[count - 1] = *value;
        return true;
    }
    bool Close() {
        if (count > 0) --count;
        return true;
    }

private:
    std::array<T, 8> values{};
    size_t count = 0;
};

class Parser {
public:
    explicit Parser(std::vector<TextSymbol>& symbols) : symbols(symbols) {}

    void Parse(std::string_view text) {
        while (!text.empty()) {
            const size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
            if (end != std::string_view::npos && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                // Just the "<" of a refused tag is taken here, so "<b>" comes out as three
                // characters.
                Add(TakeCharacter(text), {});
            }
        }
    }

private:
    bool ApplyTag(std::string_view tag) {
        const std::string_view value = tag.substr(tag.find('=') + 1);
        // An unreadable number becomes -1, which `AddSprite` refuses.
        if (tag.starts_with("sprite=")) return AddSprite(ParseInt(value).value_or(-1));
        if (tag.starts_with("size=")) return sizes.Open(ParseFloat(value));
        if (tag.starts_with("color=")) return colors.Open(ParseHexColor(value));
        if (tag == "/size") return sizes.Close();
        return tag == "/color" && colors.Close();
    }

    bool AddSprite(int index) {
        const auto& sprites = Assets::Get().Table<std::vector<Sprite>>("inline_sprites");
        if (index < 0 || index >= std::ssize(sprites)) return false;
        Add(0, sprites[index]);
        return true;
    }

    void Add(char32_t character, const Sprite& sprite) {
        symbols.push_back({character, sprite, sizes.Innermost(), colors.Innermost()});
    }

    std::vector<TextSymbol>& symbols;
    OpenTags<float> sizes;
    OpenTags<Color> colors;
};

}  // namespace

void ParseRichText(std::string_view text, std::vector<TextSymbol>& symbols) {
    symbols.clear();
    Parser(symbols).Parse(text);
}
