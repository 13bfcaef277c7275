#pragma once

#include "engine/scene/Component.h"

class Body;
class LineRenderer;

/// A spinning blade that goes round the points of its path, with a short stop at each.
class Saw : public Component {
public:
    static void Describe(Schema<Saw>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnStep() override;

    std::vector<Ref<Node>> wps;
    Ref<Node> blade;
    Ref<Body> rb2d;
    Ref<LineRenderer> trailLine;
    /// In tenths of a unit for each physics step.
    float speed = 1;
    /// 1 spins the blade counter-clockwise, -1 clockwise.
    float axis = 1;
    /// What is left of a stop.
    float timer = 1;

    std::vector<Vec2> waypoints;
    /// The point that it heads for.
    size_t index = 0;
};
