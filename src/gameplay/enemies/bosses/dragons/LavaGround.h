#pragma once

#include "engine/scene/Component.h"

class Animator;

/// Lava that a dragon makes well up in the floor. Its animator decides when it is seen and when it hurts.
class LavaGround : public Component {
public:
    static void Describe(Schema<LavaGround>& schema);

    void Show();
    /// Plays the closing clip, whose end may be bound to `Deactive`.
    void Hide();
    void Deactive() { node->SetActive(false); }

private:
    /// With the trigger "Close".
    Ref<Animator> anim;
};
