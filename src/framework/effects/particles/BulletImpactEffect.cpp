/*
 * Tells whether it is busy by the clock, counted from the start at a place, not by its particles.
 */
#include "framework/effects/particles/BulletImpactEffect.h"

namespace {

constexpr double BUSY_SECONDS = 0.5;

}  // namespace

void BulletImpactEffect::Active(Vec2 pos) {
    time = Time::Now();
    SmokeEffect::Active(pos);
}

bool BulletImpactEffect::IsUsing() const {
    return Time::Now() < time + BUSY_SECONDS;
}
