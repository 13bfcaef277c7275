#pragma once

#include "framework/effects/EffectAbstract.h"

class LightningLine;
class ParticleSystem;

/// A bolt that flickers between two points for a second, with sparks at both ends.
class LightningEffect : public EffectAbstract {
public:
    static void Describe(Schema<LightningEffect>& schema);

    using EffectAbstract::Active;
    void Active(Vec2) override {}
    void Active(Vec2 pos, Vec2 direction) override;
    bool IsUsing() const override { return isUsing; }

private:
    void OnFrame() override;

    Ref<LightningLine> lightning;
    Ref<ParticleSystem> startPs;
    Ref<ParticleSystem> endPS;
    /// Seconds left.
    float timer = 0;
    /// Seconds from one bolt to the next, and since the last.
    float delay = 0.03f;
    float t = 0;
};
