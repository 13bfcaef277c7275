/*
 * Moves a handle's body from point to point, one step at a time, once StartRide has made it
 * active. Each OnStep does one of three things: it counts down a stop, moves towards the point at
 * `index`, or calls Arrive, which picks the next point and begins a stop.
 */
#include "gameplay/level/travel/Zipline.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"
#include "framework/audio/SoundManager.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/level/terrain/PathLook.h"

namespace {

constexpr float RIDING_MULTI = 1.7f;
constexpr float ARRIVAL_MARGIN = 0.1f;
constexpr float STOP_TIME = 0.2f;

}  // namespace

void Zipline::Describe(Schema<Zipline>& schema) {
    schema.Field("wps", &Zipline::wps)
        .Required("rb2d", &Zipline::rb2d)
        .Required("trailLine", &Zipline::trailLine)
        .Required("whirr", &Zipline::whirr)
        .Field("speed", &Zipline::speed)
        .Field("gripDrop", &Zipline::gripDrop);
    schema.Operation("SpeedUp", &Zipline::SpeedUp);
}

void Zipline::StartRide(PlayerController& hero) {
    rider = &hero;
    active = true;
    SpeedUp();
    if (SoundManager::IsSFXEnabled()) whirr->Play();
}

void Zipline::SpeedUp() {
    multi = RIDING_MULTI;
}

void Zipline::OnLoad() {
    Require(wps.size() >= 2, "its path needs two points");
}

void Zipline::OnCreate() {
    trailLine->points = waypoints = PositionsOf(wps);
    const auto fromHandle = [&](Vec2 point) { return Distance(point, rb2d->Position()); };
    const size_t nearest = std::ranges::min_element(waypoints, {}, fromHandle) - waypoints.begin();
    rb2d->node->SetPosition(GripAt(nearest));
    // With two points this is the other end: nearest 0 gives 1, and nearest 1 gives 0. The test
    // keeps the unsigned 0 from wrapping below zero.
    index = (nearest > 0 ? nearest : waypoints.size()) - 1;
}

void Zipline::OnStep() {
    if (!active) return;
    if (timer > 0) {
        timer -= Time::STEP;
    } else if (Distance(rb2d->Position(), GripAt(index)) > ARRIVAL_MARGIN) {
        rb2d->MovePosition(MoveTowards(rb2d->Position(), GripAt(index), speed * multi * Time::STEP));
    } else {
        Arrive();
    }
}

void Zipline::Arrive() {
    // At the last point the boost ends and the first point is next: of 3 points, index 2 becomes 3
    // and then 0.
    if (++index == waypoints.size()) {
        index = 0;
        multi = 1;
    }
    // The exchange comes first, so the flag is set at the first stop even if the rider has already
    // let go.
    if (!std::exchange(isDetached, true) && rider && rider->IsHangingFrom(*rb2d)) rider->Detach();
    timer = STOP_TIME;
    whirr->Stop();
}
