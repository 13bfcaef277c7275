/*
 * Shows a hit's damage as a number that leaps off and then floats up. Active with an amount sets
 * the text, size and target colour, and PopNumber turns the matching Look into the PopUp that
 * TextEffect plays.
 */
#include "framework/effects/text/DamageTextEffect.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Label.h"

namespace {

struct Look {
    float fontSize;
    float riseSpeed;
    int halfWaves;
    int bobFrames;
};

constexpr Look NORMAL{.fontSize = 4, .riseSpeed = 0.35f, .halfWaves = 1, .bobFrames = 45};
constexpr Look CRITICAL{.fontSize = 6, .riseSpeed = 0.22f, .halfWaves = 3, .bobFrames = 90};
constexpr float SIZE = 1.3f;
constexpr float JUMP_RADIUS = 1 / 1.2f;

}  // namespace

void DamageTextEffect::Describe(Schema<DamageTextEffect>& schema) {
    schema.Extends<TextEffect>()
        .Required("critColor", &DamageTextEffect::critColor)
        .Required("normalColor", &DamageTextEffect::normalColor);
}

void DamageTextEffect::Active(Vec2 pos) {
    TextEffect::Active(pos);
    PopNumber(false);
}

void DamageTextEffect::Active(Vec2 pos, int amount, bool isCritical) {
    ShowAt(pos);
    if (isCritical) ps->Play();
    text->SetText(std::to_string(amount));
    text->size = (isCritical ? CRITICAL : NORMAL).fontSize;
    // The fade-in eases from the colour the label has now, so the number flashes white before it
    // takes on toColor.
    text->color = WHITE;
    toColor = isCritical ? critColor : normalColor;
    PopNumber(isCritical);
}

void DamageTextEffect::PopNumber(bool isCritical) {
    const Look& look = isCritical ? CRITICAL : NORMAL;
    // Upwards, off whatever was struck.
    Vec2 jump = CosmeticRandom().InUnitCircle();
    // Folds the lower half of the circle up: (0.6, -0.5) becomes (0.6, 0.5).
    jump.y = std::abs(jump.y);
    Pop({.color = toColor,
         .size = SIZE,
         .halfWaves = look.halfWaves,
         .bobTicks = look.bobFrames,
         .landing = node->Position() + jump * JUMP_RADIUS,
         .drift = look.riseSpeed * Time::Delta()});
}
