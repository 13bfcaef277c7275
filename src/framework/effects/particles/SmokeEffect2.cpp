/*
 * Shows the node, marks the effect busy and plays the smoke together with every debris system.
 * `DonePlay` is registered as an operation under its own name.
 */
#include "framework/effects/particles/SmokeEffect2.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"

void SmokeEffect2::Describe(Schema<SmokeEffect2>& schema) {
    schema.Required("ps", &SmokeEffect2::ps).Field("debris", &SmokeEffect2::debris);
    schema.Operation("DonePlay", &SmokeEffect2::DonePlay);
}

void SmokeEffect2::Active(Vec2 pos) {
    ShowAt(pos);
    isUsing = true;
    ps->Play();
    for (ParticleSystem* pieces : debris) pieces->Play();
}
