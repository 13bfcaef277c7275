#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Body;

/// Goes off, once, on touching a hero or on a hard knock, and strikes every hero that its blast reaches.
class Bomb : public Component {
public:
    static void Describe(Schema<Bomb>& schema);

    /// The blast, a frame from now.
    void Explode();
    void ExplodeImmediately() { DelayExplode(); }
    /// The flash and the bang, reaching nobody.
    void ExplodeImmediately_NoRange();
    void Launch(Vec2 pos, Vec2 force);
    bool IsActive() const { return node->IsActive(); }

    Ref<Body> rb2d;

protected:
    virtual void DelayExplode();

private:
    void OnCollisionEnter(const Collision& collision) override;

    void PlayKnock();
    void ResetSFX() { canPlaySFX = true; }

    /// The sounds of the blast.
    std::vector<AudioClip> clips;
    AudioClip impactSFX;
    /// How far the blast reaches.
    float distance = 1;
    /// The speed of a knock that sets it off.
    float durable = 4.5f;
    bool canPlaySFX = true;
    bool isExploded = false;
};
