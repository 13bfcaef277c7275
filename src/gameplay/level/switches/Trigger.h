#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Bindings.h"
#include "engine/scene/Component.h"

/// An area that sets things off when a hero first enters, and can change the camera's zoom whenever one passes.
class Trigger : public Component {
public:
    static void Describe(Schema<Trigger>& schema);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Fire();
    void ToggleZoom();
    float SideOf(const Collider& hero) const;

    /// Activated once, and never released.
    std::vector<Ref<Node>> triggerObjs;
    /// Added to the camera's size. With 0, entering returns the camera.
    float zoomSize = 0;
    Vec2 camPos;
    AudioClip newMusic;
    Bindings callback;
    std::vector<AudioClip> playClips;
    bool autoDeactive = false;
    /// A hero who turns back undoes the zoom.
    bool useTriggerExit = true;

    bool isActive = false;
    bool isZoomed = false;
    float triggerFrom = 0;
};
