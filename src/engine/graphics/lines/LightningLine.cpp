/*
 * Builds a bolt by halving: each pass sets the points midway between those already placed and
 * moves them sideways at random, less with each pass.
 */
#include "engine/graphics/lines/LightningLine.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace {

constexpr size_t STRETCHES = 16;
/// Each finer bend strays this much less than the one before.
constexpr float ROUGHNESS = 0.6f;

}  // namespace

void LightningLine::Describe(Schema<LightningLine>& schema) {
    schema.Extends<LineRenderer>().Field("chaos", &LightningLine::chaos);
}

void LightningLine::Strike() {
    points.assign(STRETCHES + 1, start);
    points.back() = end;
    Vec2 stray = (end - start).Perpendicular() * chaos;
    // `half` runs through 8, 4, 2 and 1. `STRETCHES` must be a power of two, or some points would
    // stay at `start`.
    for (size_t half = STRETCHES / 2; half > 0; half /= 2, stray *= ROUGHNESS) {
        for (size_t i = half; i < STRETCHES; i += 2 * half) {
            points[i] = (points[i - half] + points[i + half]) / 2 + stray * CosmeticRandom().Range(-1.0f, 1.0f);
        }
    }
}
