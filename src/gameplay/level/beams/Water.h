#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class BoxCollider;
class ParticleSystem;
class SpriteRenderer;

/// A pool that hurts every hero but the one of its `type`. A second under a frost beam turns it into ice for good.
/// Its first child is the liquid, with the collider tagged "Water".
class Water : public Component {
public:
    static void Describe(Schema<Water>& schema);

    /// A frost beam has reached it.
    void OnFreeze();
    /// The beam has left it.
    void OnNormal();

    /// The `id` of the hero who may wade in it, or -1 for none.
    int type = 0;

private:
    enum class Phase { Liquid, Freezing, Thawing, Frozen };

    void OnCreate() override;
    void OnFrame() override;

    void Freeze();
    void Thaw();
    void ShowIce() const;

    /// Of the whole pool, about its node.
    Vec2 size{4, 1};
    Ref<BoxCollider> liquidCollider, iceCollider;
    Ref<SpriteRenderer> bodySR, surfaceSR, iceSR;
    Ref<ParticleSystem> bubblePS, frostPS;
    AudioClip freezeSFX;
    /// Pictures a second.
    float waveSpeed = 0.4f;

    Phase phase = Phase::Liquid;
    /// Seconds of frost that it has taken, which is also the opacity of the ice.
    float timer = 0;
};
