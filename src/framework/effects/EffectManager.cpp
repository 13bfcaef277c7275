/*
 * Keeps one list of effects for each type and hands out the first idle one, or a fresh copy of the
 * type's template when all are busy. Loading checks the templates, and creation then publishes
 * `Instance` and grows one effect in every slot. Nothing here marks an effect as taken: its own
 * `IsUsing` does that once it is started, so two calls of `Get` without a start in between can
 * return the same effect.
 */
#include "framework/effects/EffectManager.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"

namespace {

void PlayAtCamera(const std::vector<Ref<ParticleSystem>>& set) {
    // Moving the parent of the first system carries the whole set along. The set must not be
    // empty.
    set.front()->node->Parent()->SetPosition(CameraShake::Instance->node->Position());
    for (ParticleSystem* system : set) system->Play();
}

}  // namespace

void EffectManager::Describe(Schema<EffectManager>& schema) {
    schema.Required("templates", &EffectManager::templates)
        .Required("fireworks", &EffectManager::fireworks)
        .Required("fireworks2", &EffectManager::fireworks2);
    schema.Operation("PlayFireWork", &EffectManager::PlayFireWork)
        .Operation("PlayFireWork2", &EffectManager::PlayFireWork2);
}

void EffectManager::OnLoad() {
    for (size_t slot = 0; slot < TYPE_COUNT; ++slot) {
        Require(static_cast<bool>(templates[slot]), "effect " + std::to_string(slot) + " has no template");
    }
}

void EffectManager::OnCreate() {
    Instance = this;
    Init();
}

void EffectManager::Init() {
    for (size_t slot = 0; slot < TYPE_COUNT; ++slot) Grow(slot);
}

EffectAbstract& EffectManager::Get(EffectType type) {
    const auto slot = static_cast<size_t>(type);
    for (EffectAbstract* effect : list.at(slot)) {
        // One that was started under another parent dies with that parent.
        if (effect && !effect->IsUsing()) return *effect;
    }
    return Grow(slot);
}

EffectAbstract& EffectManager::Grow(size_t slot) {
    auto* effect = templates[slot].Instantiate(*node).Get<EffectAbstract>();
    Require(effect != nullptr, "the template of effect " + std::to_string(slot) + " is not an effect");
    // Hidden before it is listed, so a new effect stays out of sight until its caller starts it.
    effect->Deactive();
    list[slot].push_back(effect);
    return *effect;
}

void EffectManager::PlayFireWork() {
    PlayAtCamera(fireworks);
}

void EffectManager::PlayFireWork2() {
    SoundManager::Instance->PlaySFX(SFX::firework, 1);
    PlayAtCamera(fireworks2);
}
