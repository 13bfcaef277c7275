#pragma once

#include "engine/scene/Component.h"
#include "gameplay/level/switches/ColorType.h"

class Drawable;
class SpriteRenderer;

/// Shows which colour an object is wired by: as a tint, and as the colour's symbol.
class ColorMark : public Component {
public:
    static void Describe(Schema<ColorMark>& schema);

private:
    void OnCreate() override;

    ColorType type = ColorType::Red;
    std::vector<Ref<Drawable>> tinted;
    Ref<SpriteRenderer> symbol;
};
