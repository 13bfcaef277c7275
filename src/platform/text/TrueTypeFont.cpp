/*
 * Measures and draws characters with SDL_ttf. FaceFor picks the face for a character, and the face
 * switches its one open font between the large measuring size and the size asked for. Advances
 * come back as fractions of the font size, so they can be scaled to any size. A drawn glyph is cut
 * down to its ink and becomes a sprite, placed relative to the pen with y pointing up.
 */
#include "platform/text/TrueTypeFont.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <stdexcept>

namespace {

constexpr std::array FILES{
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
};

/// Large enough for lengths in whole pixels to be exact.
constexpr int MEASURING_SIZE = 1000;

/// The smallest picture that holds all the ink of a surface. Its top left pixel lies at `topLeft`.
Font::Glyph Trimmed(const SDL_Surface& surface, Vec2 topLeft) {
    const auto opacity = [&](int x, int y) {
        // The pitch is in bytes, so the row is found before the cast to pixels. Opacity is the top
        // byte of each.
        const auto* row = static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch;
        return static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    };
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            const SDL_Rect pixel{x, y, 1, 1};
            // The union with an empty rectangle is the other one, so the first inked pixel starts
            // the box.
            if (opacity(x, y) > 0) SDL_UnionRect(&ink, &pixel, &ink);
        }
    }
    // A character without ink, such as a space, gives an empty glyph.
    if (SDL_RectEmpty(&ink)) return {};

    // A clear rim keeps the edges smooth when the glyph is scaled.
    const int width = ink.w + 2;
    const int height = ink.h + 2;
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height);
    for (int y = 0; y < ink.h; ++y) {
        // The shift by one leaves the rim at the zeros that the vector was made with.
        for (int x = 0; x < ink.w; ++x) coverage[(y + 1) * width + x + 1] = opacity(ink.x + x, ink.y + y);
    }
    const Sprite sprite = Sprite::FromCoverage(width, height, coverage);
    // Rows count downwards but y points up, so this is the bottom left corner, rim included. With
    // the surface's top at 50 and 20 rows of ink from row 10 on, it lies at 50 - 10 - 20 - 1 = 19.
    const Vec2 corner = topLeft + Vec2{static_cast<float>(ink.x - 1), static_cast<float>(-ink.y - ink.h - 1)};
    return {sprite, {corner, corner + sprite->size}};
}

}  // namespace

class TrueTypeFont::Face {
public:
    explicit Face(const char* file) {
        if (TTF_Init() == 0) font = TTF_OpenFont(file, MEASURING_SIZE);
        if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
        // Hinting would fit the outlines to the pixels of each size, and advances measured at one
        // size would not hold at another.
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    // TTF_Init counts its calls, so each face makes its own matching TTF_Quit, after its font is
    // closed.
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(font, character) != 0; }

    /// Measures between two bars, so that kerning counts and the overhang of the ends does not.
    float Advance(char32_t character, char32_t next) {
        Use(MEASURING_SIZE, 0);
        const auto first = static_cast<Uint16>(character);
        const auto second = static_cast<Uint16>(next ? next : U'|');
        // If "|AV|" is 1600 wide and "|V|" is 1000, A advances by 600, or 0.6 of the font size,
        // with the kerning between A and V included. The final 0 ends the text for SDL_ttf.
        const int advance = Width({'|', first, second, '|', 0}) - Width({'|', second, '|', 0});
        return static_cast<float>(advance) / MEASURING_SIZE;
    }

    Glyph Rasterise(char32_t character, int pixelSize, int outline) {
        // The metrics are taken without the outline, whose width is then added to the corner by
        // hand. With a left edge of -3 and an outline of 2, the surface starts at -5.
        Use(pixelSize, 0);
        int left = 0, top = 0;
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        // The surface starts at the pen and at the line's top, unless the glyph reaches beyond them.
        const Vec2 topLeft{static_cast<float>(std::min(0, left) - outline),
                           static_cast<float>(std::max(TTF_FontAscent(font), top) + outline)};

        Use(pixelSize, outline);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
        return surface ? Trimmed(*surface, topLeft) : Glyph{};
    }

private:
    void Use(int pixelSize, int outline) {
        // Changing the outline or the size makes SDL_ttf discard its cached glyphs, so each is set
        // only when it differs.
        if (TTF_GetFontOutline(font) != outline) TTF_SetFontOutline(font, outline);
        if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
    }

    int Width(std::initializer_list<Uint16> text) const {
        int width = 0;
        TTF_SizeUNICODE(font, text.begin(), &width, nullptr);
        return width;
    }

    TTF_Font* font = nullptr;
    int size = MEASURING_SIZE;
};

TrueTypeFont::TrueTypeFont() {
    for (const char* file : FILES) faces.push_back(std::make_unique<Face>(file));
}

// Defined here because deleting the faces needs the complete `Face`, which the header only
// declares.
TrueTypeFont::~TrueTypeFont() = default;

bool TrueTypeFont::Has(char32_t character) const {
    return FaceFor(character).Has(character);
}

float TrueTypeFont::MeasureAdvance(char32_t character, char32_t next) {
    Face& face = FaceFor(character);
    // Kerning exists only within one font. A neighbour from another face is passed as 0, and the
    // bar stands in for it.
    return face.Advance(character, &FaceFor(next) == &face ? next : 0);
}

Font::Glyph TrueTypeFont::Rasterise(char32_t character, int pixelSize, int outline) {
    return FaceFor(character).Rasterise(character, pixelSize, outline);
}

TrueTypeFont::Face& TrueTypeFont::FaceFor(char32_t character) const {
    const auto face = std::ranges::find_if(faces, [character](const auto& other) { return other->Has(character); });
    return face == faces.end() ? *faces.front() : **face;
}
