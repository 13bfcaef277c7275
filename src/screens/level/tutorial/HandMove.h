#pragma once

#include "engine/scene/Component.h"

class Rig;

/// A hand that shows a drag, over and over: it taps at one point, glides to another and taps there.
class HandMove : public Component {
public:
    static void Describe(Schema<HandMove>& schema);

private:
    void OnLoad() override;
    void OnEnable() override { Start(DoLoop()); }

    bool HasArrived() const;
    Routine DoLoop();
    Routine DoGlide();

    // The two points have the same parent as the hand.
    Ref<Node> a;
    Ref<Node> b;
    Ref<Rig> anim;
};
