/*
 * Moves a blade round a closed path in physics steps, resting briefly at each point, and draws the
 * path as a line. The positions are read once in OnCreate, and OnStep then works from that copy.
 */
#include "gameplay/level/hazards/Saw.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"
#include "gameplay/level/terrain/PathLook.h"

namespace {

constexpr float DEGREES_PER_STEP = 3;
constexpr float STRIDE = 0.1f;
constexpr float ARRIVAL_MARGIN = 0.1f;
constexpr float STOP_TIME = 0.2f;

}  // namespace

void Saw::Describe(Schema<Saw>& schema) {
    schema.Field("wps", &Saw::wps)
        .Required("blade", &Saw::blade)
        .Required("rb2d", &Saw::rb2d)
        .Required("trailLine", &Saw::trailLine)
        .Field("speed", &Saw::speed)
        .Field("axis", &Saw::axis)
        .Field("timer", &Saw::timer);
}

void Saw::OnLoad() {
    Require(wps.size() >= 2, "its path needs two points");
}

void Saw::OnCreate() {
    // Moving the path's nodes later changes neither the route nor the line.
    trailLine->points = waypoints = PositionsOf(wps);
    // With two points the way back lies on the way out, so closing the line would add nothing.
    trailLine->loop = waypoints.size() > 2;
}

void Saw::OnStep() {
    // Outside the branches below, so the blade keeps spinning during a stop.
    blade->Rotate(DEGREES_PER_STEP * axis);
    if (timer > 0) {
        timer -= Time::STEP;
    } else if (Distance(rb2d->Position(), waypoints[index]) > ARRIVAL_MARGIN) {
        // Measured per physics step, not per second: a speed of 1 moves it 0.1 units in a step.
        rb2d->MovePosition(MoveTowards(rb2d->Position(), waypoints[index], speed * STRIDE));
    } else {
        // The remainder leads from the last point back to the first: with 3 points the targets run
        // 0, 1, 2, 0.
        index = (index + 1) % waypoints.size();
        timer = STOP_TIME;
    }
}
