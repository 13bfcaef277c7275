#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class ParticleSystem;

/// Shakes once a hero has stepped on it, breaks away, and grows back.
class BreakablePlatform : public Component {
public:
    static void Describe(Schema<BreakablePlatform>& schema);

    /// Breaks it now, whatever its state.
    void Break();
    bool IsWhole() const { return !isCounting && !isPreparing; }

private:
    void OnCreate() override { defaultScale = main->LocalScale(); }
    void OnTriggerEnter(Collider& other) override;

    Routine DoShake();
    Routine DoRegrow();

    /// The part that is seen and stood on.
    Ref<Node> main;
    Vec2 defaultScale;
    AudioClip breakSFX;
    AudioClip rumbleSFX;
    AudioClip rockFallSFX;
    Ref<ParticleSystem> rockPS;
    bool isCounting = false;
    bool isPreparing = false;
};
