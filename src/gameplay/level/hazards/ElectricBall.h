#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;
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
    AudioClip shockSFX;

    Subscription soundSwitch;
};
