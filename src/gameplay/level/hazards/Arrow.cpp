/*
 * Flies an arrow and reloads it after a hit. The body's type is the state: Dynamic in flight,
 * Kinematic while held. `Shoot` begins a flight, a collision ends it through `SetDefault`, and
 * `DoLoad` slides the arrow forward to its waiting place.
 */
#include "gameplay/level/hazards/Arrow.h"

#include "engine/content/Schema.h"
#include "engine/graphics/lines/TrailRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float LOADING_WAY = 0.5f;
constexpr float SLIDE_EASING = 0.1f;
constexpr float LOADED_MARGIN = 0.02f;

}  // namespace

void Arrow::Describe(Schema<Arrow>& schema) {
    schema.Required("rb2d", &Arrow::rb2d).Required("trail", &Arrow::trail);
}

void Arrow::Shoot(float power) {
    // A slide that is still running would go on setting the position during the flight.
    StopAllRoutines();
    rb2d->type = BodyType::Dynamic;
    rb2d->AddImpulse(node->Up() * power);
    trail->emitting = true;
}

void Arrow::SetDefault() {
    Hold();
    node->SetPosition(defaultPos);
    // The aim after a reload thus comes from the parents' rotation alone.
    node->SetLocalRotation(0);
    node->SetActive(true);
    Start(DoLoad());
}

bool Arrow::IsActive() const {
    return !rb2d->IsKinematic();
}

void Arrow::OnCreate() {
    readyPos = node->Position();
    // Half a unit behind the waiting place, against the direction of flight.
    defaultPos = readyPos - node->Up() * LOADING_WAY;
    Hold();
}

void Arrow::OnCollisionEnter(const Collision& collision) {
    // Touching an arrow that is held or loading does nothing.
    if (!IsActive()) return;
    if (PlayerController* hero = PlayerController::Of(collision.other)) {
        hero->Die("die", nullptr);
        PlayerController::LogDeath(*node->Parent());
    }
    EffectManager::Instance->Get(EffectType::WeaponBreak).Active(collision.point);
    node->SetActive(false);
    SetDefault();
}

void Arrow::Hold() {
    trail->Clear();
    // Switched off before `SetDefault` moves the arrow, so that the jump back leaves no streak.
    trail->emitting = false;
    rb2d->type = BodyType::Kinematic;
    rb2d->Halt();
}

Routine Arrow::DoLoad() {
    // Each frame covers a tenth of the rest: from 0.5 it takes 31 frames to come within 0.02, and
    // the last bit is set directly.
    while (Distance(node->Position(), readyPos) > LOADED_MARGIN) {
        node->SetPosition(Lerp(node->Position(), readyPos, SLIDE_EASING));
        co_await NextFrame();
    }
    node->SetPosition(readyPos);
}
