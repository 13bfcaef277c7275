#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"

class LineRenderer;

/// Sends a beam that bounces off whatever is tagged "Reflex". Its kinds say what the beam is meant for, and what it
/// does there. A target is held until the beam ends on something that is no target.
class BeamEmitter : public Component {
public:
    static void Describe(Schema<BeamEmitter>& schema);

    void Destroy();

protected:
    void OnFrame() override;

    Ref<LineRenderer> lr;

private:
    virtual std::string_view TargetTag() const = 0;
    virtual void OnReached(Node& target) = 0;
    virtual void OnLeft(Node& target) = 0;

    void OnLoad() override;
    void OnCreate() override;

    Routine DoWarmUp();
    void Pulse();
    /// Lays the line and the sparkle, and returns what the beam ends on, if anything.
    Collider* Trace();
    void Hold(Collider* target);

    /// The beam sets off to its right.
    Ref<Node> beamForward;
    Ref<Node> sparkleTransform;
    LayerMask mask;
    /// How many surfaces the beam may touch.
    int bounceLimit = 3;
    AudioClip startSFX, destroySFX;

    bool isPower = false;
    Color color;
    /// The phase of the pulse.
    float a = 0;
    Ref<Collider> otherCrystalCollider;
};
