#pragma once

#include <array>
#include <vector>

#include "engine/content/Template.h"
#include "framework/effects/EffectAbstract.h"
#include "framework/effects/EffectType.h"

class ParticleSystem;

/// The pool of all short-lived effects, which grows on demand and never shrinks, and the fireworks.
///
///     EffectManager::Instance->Get(EffectType::Splash).Active(position);
class EffectManager : public Component {
public:
    static inline Ref<EffectManager> Instance;

    static void Describe(Schema<EffectManager>& schema);

    /// An effect of that type that is not busy. It is the caller who starts it.
    EffectAbstract& Get(EffectType type);

    /// Fireworks over the whole view, in silence.
    void PlayFireWork();
    /// The greater fireworks, with their sound.
    void PlayFireWork2();

private:
    static constexpr size_t TYPE_COUNT = EnumNames(EffectType{}).size();

    void OnLoad() override;
    void OnCreate() override;
    void Init();
    EffectAbstract& Grow(size_t slot);

    std::array<Template, TYPE_COUNT> templates;
    std::array<std::vector<Ref<EffectAbstract>>, TYPE_COUNT> list;
    /// The systems of a set share one parent.
    std::vector<Ref<ParticleSystem>> fireworks;
    std::vector<Ref<ParticleSystem>> fireworks2;
};
