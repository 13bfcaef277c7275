#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class AudioSource;
class Body;
class LineRenderer;

/// A spiked weight on a chain from the ceiling above it. It drops, lies a moment, is hauled up and waits, for ever.
class CeilingSpikeTrap : public Component {
public:
    static void Describe(Schema<CeilingSpikeTrap>& schema);

    void Drop();
    void Pull();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Haul();

    Ref<Body> rb2d;
    Ref<LineRenderer> chainLR;
    Ref<AudioSource> audio;
    AudioClip rockSfx;
    /// Seconds that it waits at the top.
    float idleTimer = 1.5f;
    /// What is left of that wait.
    float timer = 0;

    Vec2 top;
    bool isGrounded = false;
};
