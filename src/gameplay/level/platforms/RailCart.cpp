#include "gameplay/level/platforms/RailCart.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"

namespace {

constexpr float ARRIVED = 0.3f;
constexpr float STOP_TIME = 0.2f;

}  // namespace

void RailCart::Describe(Schema<RailCart>& schema) {
    schema.Field("wps", &RailCart::wps)
        .Required("rb2d", &RailCart::rb2d)
        .Field("speed", &RailCart::speed)
        .Required("trailLine", &RailCart::trailLine)
        .Field("isSideWay", &RailCart::isSideWay)
        .Field("index", &RailCart::index)
        .Field("timer", &RailCart::timer);
}

void RailCart::OnLoad() {
    Require(wps.size() >= 2, "its path needs two points");
    Require(index >= 0 && index < std::ssize(wps), "its index is not a point of its path");
}

void RailCart::OnCreate() {
    for (const Node* point : wps) waypoints.push_back(point->Position());
    // The rail lies where its node is: under the wheels.
    const Vec2 drop = trailLine->node->Position() - node->Position();
    trailLine->points = {waypoints[0] + drop, waypoints[1] + drop};
    Aim();
}

void RailCart::OnFrame() {
    if (timer > 0) {
        timer -= Time::Delta();
    } else if (Distance(rb2d->Position(), waypoints[index]) > ARRIVED) {
        rb2d->velocity = velocity;
    } else {
        index = (index + 1) % static_cast<int>(waypoints.size());
        timer = STOP_TIME;
        rb2d->velocity = {};
        Aim();
    }
}

void RailCart::Aim() {
    const Vec2 axis = isSideWay ? RIGHT : UP;
    velocity = axis * Sign(Dot(waypoints[index] - rb2d->Position(), axis)) * speed * Time::STEP;
}
