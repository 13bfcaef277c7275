#pragma once

#include <vector>

#include "framework/effects/EffectAbstract.h"

class ParticleSystem;

/// Smoke and debris. It is busy until its template's animation calls `DonePlay`.
class SmokeEffect2 : public EffectAbstract {
public:
    static void Describe(Schema<SmokeEffect2>& schema);

    using EffectAbstract::Active;
    void Active(Vec2, Color) override {}
    void Active(Vec2 pos) override;
    bool IsUsing() const override { return isUsing; }

    virtual void DonePlay() { Deactive(); }

private:
    Ref<ParticleSystem> ps;
    std::vector<Ref<ParticleSystem>> debris;
};
