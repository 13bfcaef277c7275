/*
 * Dresses an object for its colour: at creation it looks up that colour's row in the "colors"
 * table, tints the linked drawables and hands the symbol to its sprite renderer.
 */
#include "gameplay/level/switches/ColorMark.h"

#include "engine/content/Assets.h"
#include "engine/graphics/SpriteRenderer.h"

namespace {

struct ColorLook {
    static void Describe(Schema<ColorLook>& schema) {
        schema.Required("tint", &ColorLook::tint).Required("symbol", &ColorLook::symbol);
    }

    Color tint;
    Sprite symbol;
};

using ColorLooks = std::array<ColorLook, EnumNames(ColorType{}).size()>;

}  // namespace

void ColorMark::Describe(Schema<ColorMark>& schema) {
    schema.Field("type", &ColorMark::type).Field("tinted", &ColorMark::tinted).Required("symbol", &ColorMark::symbol);
}

void ColorMark::OnCreate() {
    // The enum value is the index, so the rows stand in ColorType's order: Purple reads entry 2.
    const ColorLook& look = Assets::Get().Table<ColorLooks>("colors")[static_cast<size_t>(type)];
    for (const Ref<Drawable>& drawable : tinted) drawable->color = look.tint;
    symbol->sprite = look.symbol;
}
