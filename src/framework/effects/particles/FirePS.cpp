/*
 * Places its node in the parent's space, unlike `ShowAt`, and uses the playing state of its
 * particle system as its busy state.
 */
#include "framework/effects/particles/FirePS.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"

void FirePS::Describe(Schema<FirePS>& schema) {
    schema.Required("ps", &FirePS::ps);
}

void FirePS::Active(Vec2 pos) {
    node->SetLocalPosition(pos);
    node->SetActive(true);
    ps->Play();
}

bool FirePS::IsUsing() const {
    return ps->IsPlaying();
}
