#pragma once

#include "framework/effects/text/TextEffect.h"

/// A sparkle with a rising amount like "+25", or with any short rich text.
class CoinSparkEffect : public TextEffect {
public:
    using TextEffect::Active;
    /// With the text it showed last.
    void Active(Vec2 pos) override;
    void Active(Vec2 pos, int amount) override;
    void Active(Vec2 pos, std::string_view amount) override;
};
