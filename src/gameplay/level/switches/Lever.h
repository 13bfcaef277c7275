#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/hero/InteractObject.h"
#include "gameplay/level/switches/TriggerableObject.h"

class Label;
class ParticleSystem;

/// The board beside a fan lever that says whether the fan runs.
class LeverScreen : public Component {
public:
    static void Describe(Schema<LeverScreen>& schema);

    void SetActive(bool active);

private:
    void OnFrame() override;

    Ref<Node> fan;
    Ref<Label> on;
    Ref<Label> off;
    bool isActive = true;
};

/// Each use takes hold of the platforms of its colour, or of the fans, or lets them go.
class Lever : public InteractObject {
public:
    static void Describe(Schema<Lever>& schema);

    void OnUse() override;

    bool isTriggered = false;

private:
    void OnStart() override;
    void Offer() override;
    void Withdraw() override;

    void UpdateScreen();
    Routine DoSwing(float angle);

    ColorType type = ColorType::Red;
    Ref<Node> buttonTransform;
    TriggerableObject::List triggerListenners;
    AudioClip onSFX;
    AudioClip offSFX;
    /// The side that the handle leans to.
    float lastDir = 1;
    Ref<LeverScreen> leverScreen;
    Ref<ParticleSystem> ps;
    bool isFan = false;
};
