#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;
class LightningEffect;
class ParticleSystem;

/// Shocks a hero once for each touch.
class ElectricBall : public Component {
public:
    static void Describe(Schema<ElectricBall>& schema);

    void OnSoundChanged(bool state);

private:
    void OnCreate() override;
    void OnDisable() override { soundSwitch = {}; }
    void OnTriggerEnter(Collider& other) override;

    Ref<AudioSource> audio;
    Ref<ParticleSystem> shockPS;
    /// The bolt that strikes a hero it shocks.
    Ref<LightningEffect> zap;
    AudioClip shockSFX;

    Subscription soundSwitch;
};
