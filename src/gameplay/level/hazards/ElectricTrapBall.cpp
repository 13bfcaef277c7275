/*
 * Moves the ball in straight lines from point to point and turns round at both ends of the path.
 * OnLoad checks the starting values, OnStart places the ball, and OnFrame then treats step as the
 * target.
 */
#include "gameplay/level/hazards/ElectricTrapBall.h"

#include "engine/content/Schema.h"
#include "gameplay/level/terrain/WayPoint.h"

namespace {

constexpr float ARRIVAL_MARGIN = 0.02f;

}  // namespace

void ElectricTrapBall::Describe(Schema<ElectricTrapBall>& schema) {
    schema.Required("ballTransform", &ElectricTrapBall::ballTransform)
        .Required("wayPoint", &ElectricTrapBall::wayPoint)
        .Field("speed", &ElectricTrapBall::speed)
        .Field("step", &ElectricTrapBall::step)
        .Field("vel", &ElectricTrapBall::vel);
}

void ElectricTrapBall::OnLoad() {
    const int count = wayPoint->node->ChildCount();
    Require(count >= 2, "its path needs two points");
    // Both the starting point and the one after it must exist. With 4 points, step 3 and vel 1 are
    // refused because they lead to point 4, while step 3 and vel -1 are accepted.
    Require(std::abs(vel) == 1 && std::min(step, step + vel) >= 0 && std::max(step, step + vel) < count,
            "step and vel must lead from one point of the path to the next");
}

void ElectricTrapBall::OnStart() {
    ballTransform->SetPosition(wayPoint->GetPos(step));
    // From here on step names the target, no longer the point that the ball stands on.
    step += vel;
}

void ElectricTrapBall::OnFrame() {
    const Vec2 target = wayPoint->GetPos(step);
    if (Distance(ballTransform->Position(), target) > ARRIVAL_MARGIN) {
        ballTransform->SetPosition(MoveTowards(ballTransform->Position(), target, speed * Time::Delta()));
        return;
    }
    // The turn comes before the move, which keeps step in range. On 4 points, arriving at 3 flips
    // vel to -1 and the next target is 2.
    if (step == 0 || step == wayPoint->Count() - 1) vel = -vel;
    step += vel;
}
