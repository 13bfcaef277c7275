#pragma once

#include "gameplay/enemies/bosses/BossHazard.h"

class Body;
class ParticleSystem;

/// The spider queen's one ball of web. It bursts on the first thing it touches, and wraps up a hero nearby.
class SpiderWebBall : public BossHazard {
public:
    static void Describe(Schema<SpiderWebBall>& schema);

    /// Without a `force` it is only dropped.
    void Launch(Vec2 pos, Vec2 force = {});

private:
    void OnFrame() override;
    void OnCollisionEnter(const Collision&) override;

    Ref<Body> rb2d;
    Ref<ParticleSystem> ps;
    AudioClip explodeSFX, fireSFX;
};
