#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Drawable.h"
#include "engine/ui/text/Localization.h"
#include "engine/ui/text/TextBlock.h"

class Box;

/// Rich text, on a canvas or in the world. It wraps and shrinks to stay inside the node's box, if that has one.
class Label : public Drawable {
public:
    static void Describe(Schema<Label>& schema);

    /// With its tags.
    const std::string& Text() const { return key ? key.Text() : text; }
    /// From then on it no longer follows a key.
    void SetText(std::string_view value);
    /// The text as it is set in lines.
    const TextBlock& Block();

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    /// The font size: pixels on a canvas, and tenths of a unit in the world.
    float size = 32;

private:
    void OnLoad() override { FindPlace(); }
    void OnEnable() override { FindPlace(); }

    void FindPlace();
    void DrawGlyphs(DrawList& list, bool isOutline, float drop) const;

    std::string text;
    /// Shown in the current language in place of `text`.
    TextKey key;
    Anchor align = Anchor::Centre;
    /// The outline's width, and how far it also reaches down as a shadow, as shares of the font size.
    float outline = 0;
    float shadow = 0;
    Color outlineColor{0x2b / 255.0f, 0x1d / 255.0f, 0x2e / 255.0f};

    Ref<Box> box;
    bool isOnCanvas = false;
    TextBlock block;
    /// What the block was set with. Empty when the text has changed since.
    std::optional<std::pair<TextBlock::Format, std::string_view>> setWith;
};
