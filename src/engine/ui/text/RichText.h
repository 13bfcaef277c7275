#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/graphics/Sprite.h"

/// One character of a rich text, or one of its inline pictures, with the style that the tags before it give it.
struct TextSymbol {
    char32_t character = 0;
    Sprite sprite;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Reads UTF-8 with the tags `<sprite=N>` (see `tables/inline_sprites.yaml`), `<size=N>` and `<color=#rrggbb>`.
/// The last two hold until `</size>` or `</color>`, or else to the end. What is no such tag stays as it is written.
void ParseRichText(std::string_view text, std::vector<TextSymbol>& symbols);
