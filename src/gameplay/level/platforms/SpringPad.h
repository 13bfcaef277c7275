#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Animator;

/// Throws a hero along the pad's up direction, to the same height at any entry speed.
class SpringPad : public Component {
public:
    static void Describe(Schema<SpringPad>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    float force = 200;
    Ref<Animator> anim;
    AudioClip sfx;
};
