#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "gameplay/enemies/projectiles/ProjectileObject.h"

class Body;
class PlayerController;

/// A thorn or an arrow: it flies straight, and breaks on a hero, on a hard knock or after a short flight.
class Spike : public ProjectileObject {
public:
    static void Describe(Schema<Spike>& schema);

    void Launch(Vec2 pos, Vec2 force) override;

    Ref<Body> rb2d;

private:
    void OnStep() override;
    void OnCollisionEnter(const Collision& collision) override;

    void Break(PlayerController* victim);

    /// The sounds of its breaking.
    std::vector<AudioClip> clips;
    AudioClip impactSFX;
    /// The speed of a knock that breaks it.
    float durable = 4.5f;
    float breakTimer = 2;
};
