#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/level/switches/TriggerableObject.h"

class BoxCollider;

/// Holds the targets of its colour while a hero or a box is on it. All buttons of a colour go down and up together.
class LeverButton : public Component {
public:
    static void Describe(Schema<LeverButton>& schema);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Makes whatever still stands on it enter anew.
    void ClearTrigger();

    bool isTriggered = false;

private:
    void OnStart() override;
    void SetPressed(Collider* presser);

    ColorType type = ColorType::Red;
    Ref<Node> buttonTransform;
    TriggerableObject::List triggerListenners;
    std::vector<Ref<LeverButton>> otherButtons;
    Ref<Collider> lastObj;
    AudioClip pressSFX;
    AudioClip releaseSFX;
    Ref<BoxCollider> bc;
};
