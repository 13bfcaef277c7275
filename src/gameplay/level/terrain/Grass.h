#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Rig;

/// A tuft that sways and rustles when a hero passes.
class Grass : public Component {
public:
    static void Describe(Schema<Grass>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Sway();

    Ref<Rig> anim;
    /// Which of the two sways is its own.
    int index = 1;
    std::vector<AudioClip> sfx;
};
