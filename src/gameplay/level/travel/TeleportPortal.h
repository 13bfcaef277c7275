#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// One of a pair of portals: a hero who enters it comes out of the other. It opens to the left unless it is mirrored.
class TeleportPortal : public Component {
public:
    static void Describe(Schema<TeleportPortal>& schema);

    void Send(Node& obj);
    /// Keeps the object hidden here until this portal has been on screen for a moment.
    void Receive(Node& obj);

    bool isVisible = false;

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnTriggerEnter(Collider& visitor) override;
    void OnBecameVisible() override { isVisible = true; }
    void OnBecameInvisible() override { isVisible = false; }

    Routine DoAppear();
    Routine DoReceive(Ref<Node> obj);

    Ref<TeleportPortal> other;
    Ref<Node> teleportPoint;
    AudioClip sfx, appearSFX;
    /// Whether it grows in when it is created.
    bool appearEffect = false;

    /// When something last arrived here.
    double last = 0;
};
