#pragma once

#include "engine/scene/Component.h"

/// Turns its node, and the fire on it, at a steady rate.
class FireSpin : public Component {
public:
    static void Describe(Schema<FireSpin>& schema);

private:
    void OnFrame() override { node->Rotate(speed * Time::Delta()); }

    /// Degrees a second, counter-clockwise.
    float speed = 1;
};
