#include "engine/ui/Label.h"

#include "engine/content/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr float WORLD_UNIT = 0.1f;
constexpr float SMALLEST_GLYPH = 8;
constexpr float LARGEST_GLYPH = 320;
/// Text that is being scaled is rasterised at only this many sizes for each doubling.
constexpr float STEPS_PER_DOUBLING = 3;

/// The pixels for each unit that glyphs are rasterised at. On a canvas at rest it is exactly what is shown.
float RasterDensity(const DrawList& list) {
    const float atRest = Canvas::Density({static_cast<float>(list.Width()), static_cast<float>(list.Height())});
    const float step = std::ceil(std::log2(list.PixelsPerUnit() / atRest) * STEPS_PER_DOUBLING - 0.1f);
    return atRest * std::exp2(step / STEPS_PER_DOUBLING);
}

/// Whether the pen draws upright at that density, so that a glyph can be copied pixel for pixel.
bool IsPixelExact(const DrawList& list, float density) {
    const Affine& toScreen = list.pen.toScreen;
    return Distance(toScreen.xAxis / density, RIGHT) + Distance(toScreen.yAxis / density, DOWN) < 1e-3f;
}

/// Rounds a little off the half, where centred text often lies and would flicker between two pixels.
Vec2 OnWholePixel(Vec2 point, const Affine& toScreen) {
    const Vec2 pixel = toScreen.Point(point);
    return toScreen.Inverse().Point({std::floor(pixel.x + 0.52f), std::floor(pixel.y + 0.52f)});
}

}  // namespace

void Label::Describe(Schema<Label>& schema) {
    schema.Extends<Drawable>()
        .Field("text", &Label::text)
        .Field("key", &Label::key)
        .Field("size", &Label::size)
        .Field("align", &Label::align)
        .Field("outline", &Label::outline)
        .Field("shadow", &Label::shadow)
        .Field("outlineColor", &Label::outlineColor);
}

void Label::SetText(std::string_view value) {
    if (!key && text == value) return;
    text = value;
    key = {};
    setWith.reset();
}

void Label::FindPlace() {
    box = node->Get<Box>();
    isOnCanvas = node->GetInParents<Canvas>() != nullptr;
}

const TextBlock& Label::Block() {
    const TextBlock::Format format{size, isOnCanvas ? 1 : WORLD_UNIT, align,
                                   box ? std::optional(box->Area()) : std::nullopt};
    const std::pair wanted(format, Localization::Language());
    if (std::exchange(setWith, wanted) != wanted) block.Set(Text(), format);
    return block;
}

Rect Label::Bounds() const {
    // Generous, so that a game that is not shown never has to set its text.
    const float letter = std::abs(size) * (isOnCanvas ? 1 : WORLD_UNIT);
    return box ? box->Area().Grown(letter) : Rect{}.Grown(letter * static_cast<float>(Text().size()));
}

void Label::Draw(DrawList& list) {
    const std::span<const TextBlock::Letter> letters = Block().Letters();
    // The label's colour is for its plain letters alone.
    list.pen.tint = WHITE.WithAlpha(list.pen.tint.a);
    if (outline > 0 && shadow > 0) DrawGlyphs(list, true, shadow);
    if (outline > 0) DrawGlyphs(list, true, 0);
    DrawGlyphs(list, false, 0);
    for (const auto& [symbol, pen, letterSize] : letters) {
        const float side = letterSize * TextBlock::SPRITE_SIZE;
        list.Quad(symbol->sprite, Rect::Around(pen + Vec2{side / 2, letterSize * TextBlock::MIDDLE}, {side, side}));
    }
}

void Label::DrawGlyphs(DrawList& list, bool isOutline, float drop) const {
    const float density = RasterDensity(list);
    const bool isExact = isOnCanvas && IsPixelExact(list, density);
    for (const auto& [symbol, pen, letterSize] : block.Letters()) {
        if (symbol->sprite) continue;
        const float wanted = std::round(letterSize * density);
        const float pixels = Clamp(wanted, SMALLEST_GLYPH, LARGEST_GLYPH);
        const int stroke = isOutline ? std::max(1, static_cast<int>(std::lround(pixels * outline))) : 0;
        const Font::Glyph& glyph = Font::Get().GlyphFor(symbol->character, static_cast<int>(pixels), stroke);

        const bool isCopied = isExact && pixels == wanted;
        const float pixelSize = isCopied ? 1 / density : letterSize / pixels;
        const Vec2 dropped = pen + DOWN * (letterSize * drop);
        const Vec2 origin = isCopied ? OnWholePixel(dropped, list.pen.toScreen) : dropped;
        list.Quad(glyph.sprite, {origin + glyph.area.min * pixelSize, origin + glyph.area.max * pixelSize},
                  isOutline ? outlineColor : symbol->color.value_or(color.WithAlpha(1)));
    }
}
