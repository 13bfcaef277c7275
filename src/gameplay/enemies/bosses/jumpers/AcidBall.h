#pragma once

#include "gameplay/enemies/bosses/BossHazard.h"

class Body;
class Collider;
class ParticleSystem;
class WarningSign;

/// A gob of the slime king's acid. It flies up out of sight, and comes down where its warning sign stands.
class AcidBall : public BossHazard {
public:
    static void Describe(Schema<AcidBall>& schema);

    void Launch(Vec2 pos);
    /// Ends the upward flight.
    void Fall();

private:
    void OnCollisionEnter(const Collision&) override;

    void SetFlying(bool flying);

    /// The ball with id 0 aims at the hero.
    int id = 0;
    Ref<Body> rb2d;
    Ref<Collider> cc;
    Ref<ParticleSystem> ps;
    /// What is seen of it in flight.
    Ref<Node> ball;
    Ref<WarningSign> warningSign;
    AudioClip explodeSFX, explodeSFX2;
    /// True on the way up, where it is harmless.
    bool isFalling = false;
};
