#pragma once

#include "engine/scene/Component.h"

class SpriteRenderer;

/// Flashes a sprite that covers the screen in and out.
class Fader : public Component {
public:
    static inline Ref<Fader> Instance;

    static void Describe(Schema<Fader>& schema);

    /// Ignored during a fade.
    void Fade();

    bool isFading = false;
    /// The screen is fully covered.
    bool isFull = false;

private:
    void OnStart() override;

    Routine DoFade();
    void HideSprite();

    Ref<SpriteRenderer> sr;
};
