/*
 * Keeps measured advances and rasterised glyphs in two maps, so the platform is asked once for
 * each set of arguments.
 */
#include "engine/ui/text/Font.h"

#include "engine/ui/text/RichText.h"

std::u32string Font::Missing(std::string_view text) const {
    std::vector<TextSymbol> symbols;
    ParseRichText(text, symbols);
    std::u32string missing;
    for (const TextSymbol& symbol : symbols) {
        // Inline pictures have the character 0, so they are skipped together with spaces and
        // control characters.
        if (symbol.character > U' ' && !Has(symbol.character)) missing += symbol.character;
    }
    return missing;
}

float Font::Advance(char32_t character, char32_t next) {
    const auto [entry, isNew] = advances.try_emplace({character, next});
    if (isNew) entry->second = MeasureAdvance(character, next);
    return entry->second;
}

const Font::Glyph& Font::GlyphFor(char32_t character, int pixelSize, int outline) {
    const auto [entry, isNew] = glyphs.try_emplace({character, pixelSize, outline});
    if (isNew) entry->second = Rasterise(character, pixelSize, outline);
    // Entries of a `std::map` do not move, so the reference outlasts later insertions.
    return entry->second;
}
