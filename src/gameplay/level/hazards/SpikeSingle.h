#pragma once

#include "engine/scene/Component.h"

/// A spike that rises and sinks on a sine, and rests when it is down.
class SpikeSingle : public Component {
public:
    static void Describe(Schema<SpikeSingle>& schema);

private:
    void OnCreate() override;
    void OnStep() override;

    /// Fifths of a second before it first moves.
    float delay = 0;

    /// What is left of the delay, or of a rest.
    float timer = 0;
    /// The phase.
    float a = 0;
    /// Where it goes in the next step.
    Vec2 pos;
};
