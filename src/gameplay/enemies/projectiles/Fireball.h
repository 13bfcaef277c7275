#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/enemies/projectiles/ProjectileObject.h"

class AudioSource;
class Body;
class Collider;
class ParticleSystem;

/// Bursts on the first thing it touches, scorching heroes and breaking platforms nearby.
class Fireball : public ProjectileObject {
public:
    static void Describe(Schema<Fireball>& schema);

    /// Lets it drop from `pos`.
    void Launch(Vec2 pos);
    void Launch(Vec2 pos, Vec2 force) override;
    bool IsActive() const override;

private:
    void OnLoad() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision&) override { Explode(); }

    void LeaveOwner();
    void Explode();
    void Scorch(const Collider& collider);

    Ref<Body> rb2d;
    Ref<Collider> cc;
    Ref<AudioSource> audio;
    Ref<ParticleSystem> ps;
    /// What is seen of it in flight.
    Ref<Node> ball;
    AudioClip explodeSFX, fireSFX;
    /// Switches it off after the burst, which frees one that belongs to a pool.
    bool useDeative = false;

    float breakTimer = 2;
    bool isExplode = false;
    bool hasLeftOwner = false;
};
