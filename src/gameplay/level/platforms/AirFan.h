#pragma once

#include "engine/graphics/Sprite.h"
#include "gameplay/level/switches/TriggerableObject.h"

class AudioSource;
class BoxCollider;
class LineRenderer;
class ParticleSystem;
class PointEffector;
class SpriteRenderer;

/// Blows bodies away along its up direction. While it is held, it does the opposite of `isActive`.
class AirFan : public TriggerableObject {
public:
    static void Describe(Schema<AirFan>& schema);

    bool IsActive() const override { return isActive; }

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine DoTrigger(bool isHeld) override;

    Routine DoSwitchOn();
    Routine DoSwitchOff();
    void BeginBlowing();
    void ComeToRest();
    /// Eases force, blades and sound toward full power (1) or rest (0).
    void ApproachPower(float power, float easing);

    Ref<AudioSource> audioSource;
    std::vector<Sprite> fanSprites;
    Ref<SpriteRenderer> fanSR;
    Ref<ParticleSystem> ps;
    Ref<LineRenderer> lr;
    Ref<BoxCollider> bc;
    Ref<PointEffector> pointEffector2D;
    /// How far the stream goes.
    float reach = 4;
    bool isActive = false;

    float force = 0;
    /// Seconds for which a picture of the blades is shown at full power. `resistance` multiplies it.
    float delta = 0.05f;
    float resistance = 1;
    float timer = 0;
    size_t index = 0;
};
