#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/level/switches/TriggerableObject.h"

class ParticleSystem;
class SpriteRenderer;

/// Holds the targets of its colour for as long as a beam of light is on it.
class CrystalReceiver : public Component {
public:
    static void Describe(Schema<CrystalReceiver>& schema);

    /// The beam has reached it.
    void OnTrigger() { SetTriggered(true); }
    /// The beam has left it.
    void OnTriggerExit() { SetTriggered(false); }
    using Component::OnTriggerExit;

    bool IsTriggered() const { return isTriggered; }

private:
    void OnStart() override;

    void SetTriggered(bool value);
    Routine DoFadeLight(float to);

    ColorType type = ColorType::Red;
    Ref<SpriteRenderer> lightSR;
    Ref<ParticleSystem> ps;
    AudioClip pressSFX, releaseSFX;

    TriggerableObject::List triggerListenners;
    bool isTriggered = false;
    /// When it last made a sound.
    double lastTime = 0;
};
