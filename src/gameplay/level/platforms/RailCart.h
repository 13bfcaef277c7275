#pragma once

#include "engine/scene/Component.h"

class Body;
class LineRenderer;

/// Shuttles from point to point for ever, with a short stop at each.
class RailCart : public Component {
public:
    static void Describe(Schema<RailCart>& schema);

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnFrame() override;

    void Aim();
    void TurnWheels();

    std::vector<Ref<Node>> wps;
    std::vector<Vec2> waypoints;
    Ref<Body> rb2d;
    /// Units a second, divided by the length of a physics step.
    float speed = 1;
    Ref<LineRenderer> trailLine;
    /// How far the rail runs on beyond its two points.
    float overhang = 0;
    std::vector<Ref<Node>> wheels;
    float wheelRadius = 1;
    /// It moves along x, or else along y.
    bool isSideWay = true;
    /// The point that it heads for.
    int index = 0;
    /// Seconds until it moves on.
    float timer = 1;
    Vec2 velocity;
};
