#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Routine.h"

class Label;
class Node;

/// How a floating text comes and goes: it grows and fades in, bobs, then swells and fades out.
struct PopUp {
    /// Leaves the label invisible. The label and the carrier must outlive the routine.
    static Routine Play(Label& label, PopUp style);

    /// What the label's colour turns into as it appears.
    Color color;
    float size = 1;
    /// The bob is a sine of this many half waves, over this many ticks.
    int halfWaves = 1;
    int bobTicks = 45;
    /// The node that moves the label, if it is to move.
    Node* carrier = nullptr;
    /// Where the carrier jumps to, trembling, while the text appears.
    std::optional<Vec2> landing = std::nullopt;
    /// How far the carrier rises in each tick of the bob.
    float drift = 0;
    /// The pace of it all: frames or physics steps.
    Wait tick = NextFrame();
};
