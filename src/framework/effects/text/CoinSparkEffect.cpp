/*
 * Both amount overloads end in the plain one: a number is formatted with its sign, so 25 reads
 * "+25", then set as text and popped.
 */
#include "framework/effects/text/CoinSparkEffect.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"

namespace {

constexpr float RISE_SPEED = 0.5f;

}  // namespace

void CoinSparkEffect::Active(Vec2 pos) {
    TextEffect::Active(pos);
    Pop({.color = text->color, .drift = RISE_SPEED * Time::Delta()});
}

void CoinSparkEffect::Active(Vec2 pos, int amount) {
    Active(pos, fmt::format("{:+}", amount));
}

void CoinSparkEffect::Active(Vec2 pos, std::string_view amount) {
    text->SetText(amount);
    Active(pos);
}
