/*
 * Shows the node and plays `ps`, either at a place, under a new parent or in the shape of a
 * sprite. None of these starts sets `isUsing`, so a derived kind has to tell by itself when it is
 * busy.
 */
#include "framework/effects/particles/ParticleEffect.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"

void ParticleEffect::Describe(Schema<ParticleEffect>& schema) {
    schema.Required("ps", &ParticleEffect::ps).Field("otherPS", &ParticleEffect::otherPS);
}

void ParticleEffect::Active(Node& parent) {
    node->SetParent(parent);
    node->SetActive(true);
    ps->Play();
}

void ParticleEffect::Active(SpriteRenderer& sr) {
    node->SetActive(true);
    ps->EmitFrom(sr);
    for (ParticleSystem* other : otherPS) other->EmitFrom(sr);
    ps->Play();
}

void ParticleEffect::Active(Vec2 pos) {
    ShowAt(pos);
    ps->Play();
}
