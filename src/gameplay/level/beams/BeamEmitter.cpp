/*
 * Casts a bouncing beam, draws it and reports the target that it ends on. Creation starts the
 * warm-up routine, which sets `isPower` after a dark pause. From then on `OnFrame` pulses the
 * colour, traces the path and gives the collider at its end to `Hold`, which turns the
 * frame-by-frame result into single `OnReached` and `OnLeft` calls for the derived kind.
 */
#include "gameplay/level/beams/BeamEmitter.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"

namespace {

constexpr float DARK_TIME = 0.34f;
constexpr float WARM_UP_TIME = 1.5f;
constexpr float MEAN_ALPHA = 0.8f;
constexpr float PULSE_DEPTH = 0.05f;
constexpr float PULSE_PER_FRAME = 2 * PI / 100;
constexpr float REACH = 100;
/// Starts each ray clear of the surface that it comes from.
constexpr float HEAD_START = 0.1f;

// Needs a `normal` of length 1. Direction (1, -1) on normal (0, 1) has a dot product of -1, which
// gives (1, 1).
Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

}  // namespace

void BeamEmitter::Describe(Schema<BeamEmitter>& schema) {
    schema.Required("lr", &BeamEmitter::lr)
        .Required("beamForward", &BeamEmitter::beamForward)
        .Required("sparkleTransform", &BeamEmitter::sparkleTransform)
        .Required("mask", &BeamEmitter::mask)
        .Field("bounceLimit", &BeamEmitter::bounceLimit)
        .Field("startSFX", &BeamEmitter::startSFX)
        .Field("destroySFX", &BeamEmitter::destroySFX);
    schema.Operation("Destroy", &BeamEmitter::Destroy);
}

void BeamEmitter::Destroy() {
    SoundManager::Instance->PlaySFX(destroySFX);
    EffectManager::Instance->Get(EffectType::Splash).Active(node->Position());
    node->SetActive(false);
}

void BeamEmitter::OnLoad() {
    Require(bounceLimit > 0, "bounceLimit must be above 0");
}

void BeamEmitter::OnCreate() {
    lr->worldSpace = true;
    // Room for the starting point and one more per ray.
    lr->points.reserve(bounceLimit + 1);
    Start(DoWarmUp());
}

void BeamEmitter::OnFrame() {
    if (!isPower) return;
    Pulse();
    Collider* end = Trace();
    Hold(end && end->HasTag(TargetTag()) ? end : nullptr);
}

/// Routines run after `OnFrame`, so the fade shows in place of the pulse.
Routine BeamEmitter::DoWarmUp() {
    co_await Seconds(DARK_TIME);
    SoundManager::Instance->PlaySFX(startSFX);
    // The beam traces and holds targets from here on, while it is still fading in.
    isPower = true;
    for (float time = 0; time < WARM_UP_TIME; time += Time::Delta()) {
        lr->color = WHITE.WithAlpha(time / WARM_UP_TIME);
        co_await NextFrame();
    }
    lr->color = color = WHITE;
}

void BeamEmitter::Pulse() {
    lr->color = color;
    // Swings between 0.75 and 0.85, and shows one frame later, as the line has already taken its
    // colour.
    color.a = MEAN_ALPHA + std::sin(a) * PULSE_DEPTH;
    // Counts frames, not seconds: a full pulse takes 100 frames.
    a = std::fmod(a + PULSE_PER_FRAME, 2 * PI);
}

Collider* BeamEmitter::Trace() {
    std::vector<Vec2>& points = lr->points;
    points.assign(1, node->Position());
    Vec2 direction = beamForward->Right();
    // Declared outside the loop because the last hit is the result. It stays a "Reflex" surface if
    // the bounces run out there, and a miss leaves it without a target.
    RayHit hit;
    for (int bounce = 0; bounce < bounceLimit; ++bounce) {
        hit = Physics::Raycast(points.back() + direction * HEAD_START, direction, REACH, mask);
        points.push_back(hit ? hit.point : points.back() + direction * REACH);
        if (!hit || !hit.collider->HasTag("Reflex")) break;
        direction = Reflect(direction, hit.normal);
    }
    sparkleTransform->SetPosition(points.back());
    return hit.collider;
}

void BeamEmitter::Hold(Collider* target) {
    if (target && !otherCrystalCollider) {
        otherCrystalCollider = target;
        OnReached(*target->node);
    } else if (!target && otherCrystalCollider) {
        // The field is emptied before `OnLeft` runs.
        OnLeft(*std::exchange(otherCrystalCollider, nullptr)->node);
    }
}
