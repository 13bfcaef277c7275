#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class ParticleSystem;
class Rig;

/// Pauses and fires by turns. What is left of the flame in a pause does no harm.
class FlameThrower : public Component {
public:
    static void Describe(Schema<FlameThrower>& schema);

private:
    void OnLoad() override;
    void OnFrame() override;

    void Ignite();
    void Close();

    Ref<Rig> anim;
    Ref<ParticleSystem> flamePS;
    /// The sounds of starting, burning and ending.
    Ref<AudioSource> audioSource1, audioSource2, audioSource3;
    float breakTime = 2;
    float duration = 2;
    /// How long it has paused. Content sets it to shift the first pause.
    float waitTimer = 0;

    /// How long it has fired.
    float timer = 0;
    bool isFiring = false;
};
