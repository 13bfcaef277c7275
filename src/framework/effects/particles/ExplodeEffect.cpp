/*
 * Adds a blast animation to the smoke and debris, and schedules `DonePlay` to make the effect free
 * again two seconds later.
 */
#include "framework/effects/particles/ExplodeEffect.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"

namespace {

constexpr float BUSY_SECONDS = 2;

}  // namespace

void ExplodeEffect::Describe(Schema<ExplodeEffect>& schema) {
    schema.Extends<SmokeEffect2>().Required("anim", &ExplodeEffect::anim);
}

void ExplodeEffect::Active(Vec2 pos) {
    SmokeEffect2::Active(pos);
    anim->SetTrigger("Explode");
    CallLater(&ExplodeEffect::DonePlay, BUSY_SECONDS);
}
