#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout/Anchor.h"
#include "engine/ui/text/RichText.h"

/// A rich text set in lines. Its memory is reused from one text to the next.
class TextBlock {
public:
    /// How wide and high an inline picture is, as a share of the font size.
    static constexpr float SPRITE_SIZE = 1.15f;
    /// How far the middle of a capital lies above the baseline, likewise.
    static constexpr float MIDDLE = 0.35f;

    struct Format {
        /// Where no tag gives another.
        float size = 0;
        /// The length, in the block's coordinates, of 1 of font size.
        float unit = 1;
        Anchor align = Anchor::Centre;
        /// Lines break at blanks to stay inside it, and the text shrinks until it does. Without one the text is aligned
        /// on the origin.
        std::optional<Rect> area;

        bool operator==(const Format&) const = default;
    };

    struct Letter {
        const TextSymbol* symbol;
        /// On the baseline, at the letter's left.
        Vec2 pen;
        float size;
    };

    /// Needs the `Font`.
    void Set(std::string_view text, const Format& format);

    /// Without blanks and line breaks.
    std::span<const Letter> Letters() const { return letters; }
    /// The share of its size that the text has kept in order to fit.
    float Scale() const { return scale; }

private:
    struct Line {
        size_t first = 0, end = 0;
        float width = 0;
        /// That of its largest symbol.
        float size = 0;
    };

    float SizeOf(size_t index) const;
    float AdvanceOf(size_t index) const;
    Line LineFrom(size_t first, float maxWidth) const;
    /// Returns the size of all the lines together.
    Vec2 BreakLines(float maxWidth);
    void PlaceLetters(Vec2 extent);

    Format format;
    float scale = 1;
    std::vector<TextSymbol> symbols;
    std::vector<Line> lines;
    std::vector<Letter> letters;
};
