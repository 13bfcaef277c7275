#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class ParticleSystem;

/// A brazier that the first hero to pass lights, and comes back at after a death.
class CheckPoint : public Component {
public:
    static void Describe(Schema<CheckPoint>& schema);

    Vec2 GetPos() const { return node->Position(); }

    /// It is lit.
    bool isActive = false;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Routine DoShowCaption();

    Ref<ParticleSystem> ps, sparkPS, glowPS;
    AudioClip sfx;
    Ref<Node> flame;
    /// The unlit and the lit brazier.
    Ref<Node> base1, base2;
    Ref<Node> checkPointTextTransform;
};
