#pragma once

#include "framework/effects/EffectAbstract.h"

class ParticleSystem;

/// A flare of fire at a place relative to the pool. Busy until the last particle is gone.
class FirePS : public EffectAbstract {
public:
    static void Describe(Schema<FirePS>& schema);

    using EffectAbstract::Active;
    void Active(Vec2 pos) override;
    bool IsUsing() const override;

private:
    Ref<ParticleSystem> ps;
};
