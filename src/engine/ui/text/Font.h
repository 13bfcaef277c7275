#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Current.h"
#include "engine/graphics/Sprite.h"

/// The game's typeface. The platform supplies the shapes; this keeps what it has been given.
class Font : public Current<Font> {
public:
    /// A character as a white picture, and where that lies: in pixels from the pen on the baseline, with y up.
    struct Glyph {
        Sprite sprite;
        Rect area;
    };

    virtual ~Font() = default;

    virtual bool Has(char32_t character) const = 0;
    /// The characters of a rich text that cannot be drawn.
    std::u32string Missing(std::string_view text) const;

    /// How far the pen moves from one character to the next (or to 0, at the end), as a share of the font size.
    float Advance(char32_t character, char32_t next);
    /// `outline` asks for the character's contour instead, stroked that many pixels to either side.
    const Glyph& GlyphFor(char32_t character, int pixelSize, int outline);

private:
    virtual float MeasureAdvance(char32_t character, char32_t next) = 0;
    virtual Glyph Rasterise(char32_t character, int pixelSize, int outline) = 0;

    std::map<std::pair<char32_t, char32_t>, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
};
