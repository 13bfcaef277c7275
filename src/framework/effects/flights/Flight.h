#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// One end of a flight. It follows a node, and stays where that was last seen once the node is gone.
class FlightEnd {
public:
    explicit FlightEnd(Node& node) : node(&node), position(node.Position()) {}

    Vec2 Position() {
        if (node) position = node->Position();
        return position;
    }

private:
    Ref<Node> node;
    Vec2 position;
};

/// An icon's way to its target. The routines must be awaited by the flight's owner.
struct Flight {
    /// Shows the icon and grows it from nothing, at `offset` from the source.
    Routine Appear(Vec2 offset, bool followsSource);
    /// Takes it to the target, ever faster, on a curve whose random bend is moved by up to `scatter` more.
    Routine Travel(float speed, float scatter);

    Node& icon;
    FlightEnd from;
    FlightEnd to;
    /// The pace of the motion: frames or physics steps.
    Wait tick;
};
