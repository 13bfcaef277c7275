#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class Body;
class LineRenderer;
class PlayerController;

/// A handle that waits on a cable until it is grabbed, and from then on shuttles from point to point. It drops its
/// rider at its first stop, and never again.
class Zipline : public Component {
public:
    static void Describe(Schema<Zipline>& schema);

    void StartRide(PlayerController& hero);
    void SpeedUp();

private:
    void OnLoad() override;
    void OnCreate() override;
    void OnStep() override;

    void Arrive();
    /// Where the handle's body is while its wheel is on a point of the cable.
    Vec2 GripAt(size_t point) const { return waypoints[point] + DOWN * gripDrop; }

    std::vector<Ref<Node>> wps;
    Ref<Body> rb2d;
    Ref<LineRenderer> trailLine;
    Ref<AudioSource> whirr;
    float speed = 1;
    /// From the cable down to the grip.
    float gripDrop = 0;

    /// The hero who took hold last.
    Ref<PlayerController> rider;
    std::vector<Vec2> waypoints;
    /// The point that it heads for.
    size_t index = 0;
    float multi = 1;
    /// What is left of a stop.
    float timer = 0;
    bool active = false;
    bool isDetached = false;
};
