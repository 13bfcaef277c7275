#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Body;
class BoxCollider;
class PlayerController;

/// The key of the hero with the same id, for its door or a prison. It lies in the level, or drops when it is shown.
class Key : public Component {
public:
    /// Ids run from 0 up to, but without, this: the HUD has that many slots.
    static constexpr int ID_COUNT = 2;

    static void Describe(Schema<Key>& schema);

    /// Pops up from `pos` to `pos + offset`, falls to the ground and bobs there.
    void Show(Vec2 pos, Vec2 offset);
    void OnCollected(PlayerController& pc);

    int id = 0;

private:
    void OnLoad() override;

    Routine DoShow(Vec2 target);
    Routine DoFall();

    AudioClip sfx;
    AudioClip showSFX;
    Ref<BoxCollider> bc2d;
    Ref<Body> body;
};
