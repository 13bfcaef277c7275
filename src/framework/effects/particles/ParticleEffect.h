#pragma once

#include <vector>

#include "framework/effects/EffectAbstract.h"

class ParticleSystem;

/// Base of the effects whose particles can start at a place, under a parent or all over a sprite.
class ParticleEffect : public EffectAbstract {
public:
    static void Describe(Schema<ParticleEffect>& schema);

    using EffectAbstract::Active;
    void Active(Node& parent) override;
    void Active(SpriteRenderer& sr) override;
    void Active(Vec2 pos) override;

protected:
    Ref<ParticleSystem> ps;
    /// The systems below `ps` that take a sprite's shape along with it.
    std::vector<Ref<ParticleSystem>> otherPS;
};
