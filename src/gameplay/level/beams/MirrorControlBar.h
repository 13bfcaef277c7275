#pragma once

#include "engine/scene/Component.h"

class Body;
class RotateMirror;

/// A bar that a hero pushes along a track. From the left end to the right, it turns a mirror by half a turn.
class MirrorControlBar : public Component {
public:
    static void Describe(Schema<MirrorControlBar>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnStep() override;
    void OnBecameVisible() override { isActive = true; }
    void OnBecameInvisible() override { isActive = false; }

    Ref<Body> barRB;
    /// The mirror's node, or one above it.
    Ref<Node> mirror;
    Ref<Node> left, right;

    Ref<RotateMirror> rotateMirror;
    float min = 0;
    float max = 0;
    /// It is on screen.
    bool isActive = true;
};
