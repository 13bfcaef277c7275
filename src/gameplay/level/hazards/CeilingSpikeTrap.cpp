/*
 * Repeats a cycle of falling, lying, hauling and waiting, with no state variable of its own: the
 * body's type and isGrounded together tell the phase. A dynamic body falls until it touches the
 * ground, which sets isGrounded and schedules Pull. Pull makes the body kinematic and clears the
 * flag, and from then on OnFrame hauls it up, waits and calls Drop. Content can also call Drop and
 * Pull as operations.
 */
#include "gameplay/level/hazards/CeilingSpikeTrap.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/Thud.h"

namespace {

constexpr float CEILING_REACH = 8;
constexpr float SHORTEST_CHAIN = 1;
// Hauling ends this close below the top, and the wait begins.
constexpr float TOP_MARGIN = 0.05f;
constexpr float HAUL_SPEED = 2;
constexpr float LYING_TIME = 1;

}  // namespace

void CeilingSpikeTrap::Describe(Schema<CeilingSpikeTrap>& schema) {
    schema.Required("rb2d", &CeilingSpikeTrap::rb2d)
        .Required("chainLR", &CeilingSpikeTrap::chainLR)
        .Required("audio", &CeilingSpikeTrap::audio)
        .Field("rockSfx", &CeilingSpikeTrap::rockSfx)
        .Field("idleTimer", &CeilingSpikeTrap::idleTimer)
        .Field("timer", &CeilingSpikeTrap::timer);
    schema.Operation("Drop", &CeilingSpikeTrap::Drop).Operation("Pull", &CeilingSpikeTrap::Pull);
}

void CeilingSpikeTrap::Drop() {
    rb2d->type = BodyType::Dynamic;
    rb2d->Halt();
}

void CeilingSpikeTrap::Pull() {
    isGrounded = false;
    rb2d->type = BodyType::Kinematic;
    rb2d->Halt();
}

void CeilingSpikeTrap::OnStart() {
    const RayHit ceiling = Physics::Raycast(node->Position(), UP, CEILING_REACH, LayerMask::Of({"Ground"}));
    // A ceiling hit at height 10 gives a top of 9, with the chain's upper end back at 10. With no
    // ground within reach above, the weight is hauled to the node's starting position and the
    // chain ends one unit over that.
    top = ceiling ? ceiling.point + DOWN * SHORTEST_CHAIN : node->Position();
    chainLR->points = {rb2d->Position(), top + UP * SHORTEST_CHAIN};
}

void CeilingSpikeTrap::OnFrame() {
    if (rb2d->IsKinematic() && !isGrounded) Haul();
    // Point 0 is the weight's end of the chain, so it follows the body in all phases. Point 1
    // stays where OnStart put it.
    chainLR->points[0] = rb2d->Position();
}

void CeilingSpikeTrap::Haul() {
    // Height alone decides the arrival; a sideways offset does not prolong the haul.
    if (top.y - rb2d->Position().y > TOP_MARGIN) {
        rb2d->node->SetPosition(MoveTowards(rb2d->Position(), top, HAUL_SPEED * Time::Delta()));
    } else if (timer > 0) {
        timer -= Time::Delta();
    } else {
        // Refilled before the drop, so that the next arrival at the top waits in full. The value
        // from content shapes the first wait alone.
        timer = idleTimer;
        Drop();
    }
}

void CeilingSpikeTrap::OnCollisionEnter(const Collision& collision) {
    // While it lies, further contacts are ignored; otherwise a bounce would schedule a second
    // Pull.
    if (!collision.other.HasTag("Ground") || isGrounded) return;
    if (SoundManager::IsSFXEnabled()) audio->PlayOneShot(rockSfx);
    if (Distance(rb2d->Position(), CameraShake::Instance->node->Position()) <= THUD_RANGE) Thud(collision.point);
    isGrounded = true;
    CallLater(&CeilingSpikeTrap::Pull, LYING_TIME);
}
