#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

class Body;
class ParticleSystem;

/// A loose stalactite. It looks along its node's right direction, and when it sees a hero its first child shakes and
/// falls.
class SpikeRock : public Component {
public:
    static void Describe(Schema<SpikeRock>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;

    bool SeesHero() const;
    Routine DoCollapse();

    /// What it sees, and cannot see through.
    LayerMask mask;
    float offset = 0.2f;
    AudioClip clip;
    /// For hanging, shaking and falling.
    Ref<ParticleSystem> ps1, ps2, ps3;
    /// How fast it shakes.
    float delaySpeed = 1;

    Ref<Body> fallingPart;
    /// Where it looks from, and which way.
    Vec2 position, vec;
    /// The phase of its wobble.
    float a = 0;
    /// It is still watching.
    bool isActive = true;
};
