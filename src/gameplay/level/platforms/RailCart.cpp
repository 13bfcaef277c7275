/*
 * Drives a body round a list of points. OnFrame is a small state machine: it waits while the timer
 * runs, travels until the point is within ARRIVED, then picks the next one. Aim works out the
 * velocity once per leg, so it must run again whenever index changes.
 */
#include "gameplay/level/platforms/RailCart.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"
#include "gameplay/level/terrain/PathLook.h"

namespace {

constexpr float ARRIVED = 0.3f;
constexpr float STOP_TIME = 0.2f;

}  // namespace

void RailCart::Describe(Schema<RailCart>& schema) {
    schema.Field("wps", &RailCart::wps)
        .Required("rb2d", &RailCart::rb2d)
        .Field("speed", &RailCart::speed)
        .Required("trailLine", &RailCart::trailLine)
        .Field("overhang", &RailCart::overhang)
        .Field("wheels", &RailCart::wheels)
        .Field("wheelRadius", &RailCart::wheelRadius)
        .Field("isSideWay", &RailCart::isSideWay)
        .Field("index", &RailCart::index)
        .Field("timer", &RailCart::timer);
}

void RailCart::OnLoad() {
    Require(wps.size() >= 2, "its path needs two points");
    Require(index >= 0 && index < std::ssize(wps), "its index is not a point of its path");
}

void RailCart::OnCreate() {
    waypoints = PositionsOf(wps);
    // The rail lies where its node is: under the wheels.
    const Vec2 drop = trailLine->node->Position() - node->Position();
    const Vec2 beyond = (waypoints[1] - waypoints[0]).Normalized() * overhang;
    trailLine->points = {waypoints[0] + drop - beyond, waypoints[1] + drop + beyond};
    Aim();
}

void RailCart::OnFrame() {
    if (timer > 0) {
        timer -= Time::Delta();
    } else if (Distance(rb2d->Position(), waypoints[index]) > ARRIVED) {
        rb2d->velocity = velocity;
        TurnWheels();
    } else {
        // The index wraps after the last point: with two points it runs 0, 1, 0.
        index = (index + 1) % static_cast<int>(waypoints.size());
        timer = STOP_TIME;
        rb2d->velocity = {};
        Aim();
    }
}

void RailCart::Aim() {
    const Vec2 axis = isSideWay ? RIGHT : UP;
    // Only the direction along one axis counts, so each leg has the same speed whatever its
    // length, and an offset on the other axis is not corrected.
    velocity = axis * Sign(Dot(waypoints[index] - rb2d->Position(), axis)) * speed * Time::STEP;
}

void RailCart::TurnWheels() {
    // Distance over radius is the turn in radians: 1 unit on a radius of 0.5 gives 2, about 115
    // degrees.
    for (Node* wheel : wheels) wheel->Rotate(-Degrees(velocity.x * Time::Delta() / wheelRadius));
}
