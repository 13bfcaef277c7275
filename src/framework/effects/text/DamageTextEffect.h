#pragma once

#include "framework/effects/text/TextEffect.h"

/// The damage of a sword hit, which jumps off the monster. A critical one is larger, sparkles and stays longer.
class DamageTextEffect : public TextEffect {
public:
    static void Describe(Schema<DamageTextEffect>& schema);

    using TextEffect::Active;
    /// With the text it showed last.
    void Active(Vec2 pos) override;
    void Active(Vec2 pos, int amount, bool isCritical) override;

private:
    void PopNumber(bool isCritical);

    Color critColor;
    Color normalColor;
    Color toColor;
};
