/*
 * Wobbles the hanging part while a ray looks for a hero, then shakes it and lets it fall, once.
 * OnFrame does the watching and starts DoCollapse, which spreads the shake over several frames
 * before it hands the part to physics. The three particle systems mark the stages in turn.
 */
#include "gameplay/level/hazards/SpikeRock.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr Vec2 EYE{0, -0.5f};
constexpr float SIGHT = 10;
// A twentieth of a full turn of phase, so a wobble takes 20 frames.
constexpr float PHASE_PER_FRAME = PI / 10;
// The most degrees that it turns in a frame.
constexpr float WOBBLE = 0.4f;
constexpr float SHAKE = 2;

}  // namespace

void SpikeRock::Describe(Schema<SpikeRock>& schema) {
    schema.Required("mask", &SpikeRock::mask)
        .Field("offset", &SpikeRock::offset)
        .Field("clip", &SpikeRock::clip)
        .Required("ps1", &SpikeRock::ps1)
        .Required("ps2", &SpikeRock::ps2)
        .Required("ps3", &SpikeRock::ps3)
        .Field("delaySpeed", &SpikeRock::delaySpeed);
}

void SpikeRock::OnLoad() {
    if (node->ChildCount() > 0) fallingPart = node->Child(0).Get<Body>();
    Require(fallingPart != nullptr, "its first child needs a Body");
    // The shake in DoCollapse ends when its phase has grown to a full circle. At 0 or below it
    // would never get there, and the rock would never fall.
    Require(delaySpeed > 0, "delaySpeed must be above 0");
}

void SpikeRock::OnCreate() {
    // The eye and the direction are taken once, so moving or turning the node later does not shift
    // the sight.
    position = node->Position() + EYE;
    vec = node->Right();
    ps1->Play();
}

void SpikeRock::OnFrame() {
    a = std::fmod(a + PHASE_PER_FRAME, 2 * PI);
    // The cosine is added as a turn, not set as an angle. Over a full cycle the turns cancel out,
    // so the part swings about its first angle and does not drift.
    fallingPart->node->Rotate(WOBBLE * std::cos(a));
    if (!isActive || !SeesHero()) return;
    // Cleared before the routine starts, or the following frames would start more of them while
    // the hero stays in sight.
    isActive = false;
    Start(DoCollapse());
}

bool SpikeRock::SeesHero() const {
    // The ray starts offset units ahead of the eye along the line of sight.
    const RayHit hit = Physics::Raycast(position + vec * offset, vec, SIGHT, mask);
    return hit && hit.collider->HasTag("Hero");
}

Routine SpikeRock::DoCollapse() {
    ps1->Stop();
    ps2->Play();
    SoundManager::Instance->PlaySFX(clip);
    for (float phase = 0; phase < 2 * PI;) {
        // A delaySpeed of 1 gives a shake of about 20 frames, and 2 one of about 10.
        phase += delaySpeed * PHASE_PER_FRAME;
        fallingPart->node->Rotate(SHAKE * std::cos(phase));
        co_await NextFrame();
    }
    ps3->Play();
    // Left until the shake is over, since a dynamic body starts to fall at once.
    fallingPart->type = BodyType::Dynamic;
}
