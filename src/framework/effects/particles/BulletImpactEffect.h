#pragma once

#include <limits>

#include "framework/effects/particles/SmokeEffect.h"

/// A smoke effect that is free again half a second after it was started at a place.
class BulletImpactEffect : public SmokeEffect {
public:
    using SmokeEffect::Active;
    void Active(Vec2 pos) override;
    bool IsUsing() const override;

private:
    double time = std::numeric_limits<double>::lowest();
};
