/*
 * Moves a body between two points, one physics step at a time, and draws the line between them.
 * DoTrigger picks the target from the held state and heads there from wherever the platform is. A
 * sideways platform is pushed by velocity; the other kind is placed with MovePosition.
 */
#include "gameplay/level/platforms/MoveablePlatform.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/OneWayEffector.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float SIDEWAYS_SPEED = 130;
constexpr float ARRIVED = 0.1f;
constexpr float ARRIVING = 1;

}  // namespace

void MoveablePlatform::Describe(Schema<MoveablePlatform>& schema) {
    schema.Extends<TriggerableObject>()
        .Required("platformRB", &MoveablePlatform::platformRB)
        .Required("wpHolder", &MoveablePlatform::wpHolder)
        .Field("speed", &MoveablePlatform::speed)
        .Field("isSideWay", &MoveablePlatform::isSideWay)
        .Field("moveSFX", &MoveablePlatform::moveSFX)
        .Field("arriveSFX", &MoveablePlatform::arriveSFX)
        .Required("line", &MoveablePlatform::line);
}

void MoveablePlatform::OnLoad() {
    Require(wpHolder->ChildCount() >= 2, "its path needs two points");
}

void MoveablePlatform::OnCreate() {
    wps = {wpHolder->Child(0).Position(), wpHolder->Child(1).Position()};
    line->points.assign(wps.begin(), wps.end());
    if (isSideWay) {
        speed = SIDEWAYS_SPEED;
        // With y frozen, the platform must already be level with its points to within ARRIVED, or
        // the loop in DoTrigger would not end.
        platformRB->freezeY = platformRB->freezeRotation = true;
    }
    auto* oneWay = platformRB->node->Get<OneWayEffector>();
    if (oneWay && platformRB->node->Rotation() != 0) oneWay->SetEnabled(false);
}

Routine MoveablePlatform::DoTrigger(bool isHeld) {
    co_await NextFrame();
    const Vec2 target = wps[isHeld ? 1 : 0];
    // For a sideways platform this is used as a velocity, otherwise as the distance covered in a
    // step. If a step were 0.02 s, a speed of 130 would give 2.6 units a second.
    const float stride = speed * Time::STEP;
    if (isHeld) SoundManager::Instance->PlaySFX(moveSFX);

    bool isArriving = false;
    for (Vec2 left = target - platformRB->Position(); left.Length() > ARRIVED; left = target - platformRB->Position()) {
        if (isSideWay) {
            platformRB->velocity = left.Normalized() * stride;
        } else {
            platformRB->MovePosition(MoveTowards(platformRB->Position(), target, stride));
        }
        // The exchange lets the arrival sound play once per trip, although the distance test can
        // hold for several steps.
        if (left.Length() < ARRIVING && !std::exchange(isArriving, true)) SoundManager::Instance->PlaySFX(arriveSFX);
        co_await NextStep();
    }
    platformRB->velocity = {};
    platformRB->MovePosition(target);
}
