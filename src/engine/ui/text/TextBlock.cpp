/*
 * Turns a tagged string into placed letters. Set parses the text into symbols, breaks them into
 * lines, shrinks and breaks again while they overflow the area, and places letters once the scale
 * is settled. Every width and height goes through SizeOf, which reads the shared scale, so lines
 * are valid only for the scale they were broken at.
 */
#include "engine/ui/text/TextBlock.h"

#include <limits>

#include "engine/ui/text/Font.h"

namespace {

/// The room between two lines, as a share of the font size.
constexpr float LEADING = 0.22f;
constexpr float SHRINK_STEP = 0.95f;
constexpr float SMALLEST_SCALE = 0.2f;

}  // namespace

void TextBlock::Set(std::string_view text, const Format& newFormat) {
    format = newFormat;
    ParseRichText(text, symbols);

    constexpr float ENDLESS = std::numeric_limits<float>::infinity();
    const Vec2 room = format.area ? format.area->Size() : Vec2{ENDLESS, ENDLESS};
    scale = 1;
    Vec2 extent = BreakLines(room.x);
    // Even an unbreakable word ends the loop: 32 steps of 0.95 bring the scale to about 0.194,
    // just past the limit, and the text is then placed though it may overflow.
    while ((extent.x > room.x || extent.y > room.y) && scale > SMALLEST_SCALE) {
        scale *= SHRINK_STEP;
        extent = BreakLines(room.x);
    }
    PlaceLetters(extent);
}

float TextBlock::SizeOf(size_t index) const {
    return std::max(0.0f, symbols[index].size.value_or(format.size)) * format.unit * scale;
}

float TextBlock::AdvanceOf(size_t index) const {
    if (symbols[index].sprite) return SizeOf(index) * SPRITE_SIZE;
    // Kerning counts only before a visible character; a blank, a line break or the end of the text
    // passes 0.
    const char32_t next = index + 1 < symbols.size() ? symbols[index + 1].character : 0;
    return SizeOf(index) * Font::Get().Advance(symbols[index].character, next > U' ' ? next : 0);
}

TextBlock::Line TextBlock::LineFrom(size_t first, float maxWidth) const {
    Line line{first, first};
    std::optional<Line> upToLastBlank;
    for (; line.end < symbols.size() && symbols[line.end].character != U'\n'; ++line.end) {
        if (symbols[line.end].character == U' ') upToLastBlank = line;
        line.width += AdvanceOf(line.end);
        line.size = std::max(line.size, SizeOf(line.end));
        if (line.width > maxWidth && upToLastBlank) return *upToLastBlank;
    }
    // An empty line takes its height from the line break's own style.
    if (line.end == first) line.size = SizeOf(first);
    return line;
}

Vec2 TextBlock::BreakLines(float maxWidth) {
    lines.clear();
    Vec2 extent;
    // The symbol at end is the blank or line break that closed the line, so the next line starts
    // after it.
    for (size_t first = 0; first < symbols.size(); first = lines.back().end + 1) {
        if (!lines.empty()) extent.y += lines.back().size * LEADING;
        const Line& line = lines.emplace_back(LineFrom(first, maxWidth));
        extent = {std::max(extent.x, line.width), extent.y + line.size};
    }
    return extent;
}

void TextBlock::PlaceLetters(Vec2 extent) {
    letters.clear();
    const Rect area = format.area.value_or(Rect{});
    float top = AlignedCorner(extent, area, format.align).y + extent.y;
    for (const Line& line : lines) {
        // For a line of size 1 the baseline lies 0.85 below its top, which puts the middle of a
        // capital at 0.5, the middle of the line.
        Vec2 pen{AlignedCorner({line.width, 0}, area, format.align).x, top - line.size * (0.5f + MIDDLE)};
        for (size_t i = line.first; i < line.end; ++i) {
            // Letters point into symbols, so they hold only until the next Set.
            if (symbols[i].character != U' ') letters.push_back({&symbols[i], pen, SizeOf(i)});
            pen.x += AdvanceOf(i);
        }
        top -= line.size * (1 + LEADING);
    }
}
