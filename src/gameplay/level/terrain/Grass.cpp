/*
 * Plays a tuft's sway at creation and again, with a rustle, when a hero enters its trigger. The
 * clip is picked once, so a tuft repeats the same sway.
 */
#include "gameplay/level/terrain/Grass.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float RUSTLE_VOLUME = 0.35f;

}  // namespace

void Grass::Describe(Schema<Grass>& schema) {
    schema.Required("anim", &Grass::anim).Required("sfx", &Grass::sfx);
}

void Grass::OnLoad() {
    // Sway builds its clip name from the index, so the names must keep this form.
    anim->RequireClips({"grass1", "grass2"});
}

void Grass::OnCreate() {
    index = CosmeticRandom().Range(1, 3);
    Sway();
    if (CosmeticRandom().Chance(0.5f)) node->SetLocalScale(node->LocalScale() * Vec2{-1, 1});
}

void Grass::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    Sway();
    // Without a sound manager the tuft still sways, silently.
    if (SoundManager::Instance) SoundManager::Instance->PlaySFX(RandomClip(sfx), RUSTLE_VOLUME);
}

void Grass::Sway() {
    anim->Play(0, "grass" + std::to_string(index));
}
