#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Body;

/// The minotaur's one axe. It flies level until it touches something; a hero is hurt by its tag, "Axe".
class Axe : public Component {
public:
    static void Describe(Schema<Axe>& schema);

    void Launch(Vec2 flight);
    /// The hero's sword knocks it up and away.
    void Bounce();
    void Break();
    void BreakNoEffect() { node->SetActive(false); }

private:
    void OnFrame() override;
    void OnCollisionEnter(const Collision&) override { Break(); }

    Ref<Body> rb2d;
    AudioClip breakSFX;
    /// Each frame takes it as far as this speed would in a physics step.
    Vec2 move;
    bool isLaunching = false;
};
