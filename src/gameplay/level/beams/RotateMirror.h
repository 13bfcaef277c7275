#pragma once

#include "engine/scene/Component.h"

/// A mirror that a slider turns.
class RotateMirror : public Component {
public:
    static void Describe(Schema<RotateMirror>& schema);

    /// Sets it to a part of half a turn, from 0 to 1.
    void Rotate(float delta) { node->SetLocalRotation(delta * 180 * axis); }

private:
    /// 1 turns it counter-clockwise, -1 clockwise.
    float axis = 1;
};
