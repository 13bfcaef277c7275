#pragma once

#include <memory>
#include <vector>

#include "engine/ui/text/Font.h"

/// The game's typeface from the font files that are installed: the first of them that has a character draws it.
class TrueTypeFont : public Font {
public:
    /// Throws `std::runtime_error` when a file cannot be opened.
    TrueTypeFont();
    ~TrueTypeFont() override;

    bool Has(char32_t character) const override;

private:
    class Face;

    float MeasureAdvance(char32_t character, char32_t next) override;
    Glyph Rasterise(char32_t character, int pixelSize, int outline) override;

    /// The first face when none has the character.
    Face& FaceFor(char32_t character) const;

    std::vector<std::unique_ptr<Face>> faces;
};
