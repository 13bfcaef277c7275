#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// A loose piece of rock that shatters on a hero or on the ground.
class RockPiece : public Component {
public:
    static void Describe(Schema<RockPiece>& schema);

private:
    void OnCollisionEnter(const Collision& collision) override;

    AudioClip breakSFX;
};
