#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;
class Body;

/// A pooled rock that rumbles as it rolls and thuds when it lands hard.
class RockCube : public Component {
public:
    static void Describe(Schema<RockCube>& schema);

private:
    void OnFrame() override;
    void OnDisable() override { isPlay = false; }
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Body> rb;
    Ref<AudioSource> audio;
    /// The part that stays upright.
    Ref<Node> trigger;
    AudioClip rockSfx;

    /// The rolling sound is on.
    bool isPlay = false;
};
