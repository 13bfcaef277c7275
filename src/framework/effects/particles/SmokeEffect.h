#pragma once

#include "framework/effects/particles/ParticleEffect.h"

class AudioSource;

/// A puff of particles, with the sound of its node's audio source if it has one. Busy until the last particle is gone.
class SmokeEffect : public ParticleEffect {
public:
    using ParticleEffect::Active;
    void Active(Vec2 pos) override;
    bool IsUsing() const override;

private:
    void OnCreate() override;

    Ref<AudioSource> audioSource;
};
