/*
 * Moves a pool between liquid and ice. `OnFreeze` and `OnNormal` choose the phase, and `OnFrame`
 * then runs `timer` up or down, with the opacity of the ice following it. Once the timer passes a
 * second, the phase is Frozen, and both calls are ignored from then on.
 */
#include "gameplay/level/beams/Water.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "framework/audio/SoundManager.h"

namespace {

constexpr float FREEZING_TIME = 1;

}  // namespace

void Water::Describe(Schema<Water>& schema) {
    schema.Field("type", &Water::type)
        .Field("size", &Water::size)
        .Required("liquidCollider", &Water::liquidCollider)
        .Required("iceCollider", &Water::iceCollider)
        .Required("bodySR", &Water::bodySR)
        .Required("surfaceSR", &Water::surfaceSR)
        .Required("iceSR", &Water::iceSR)
        .Required("bubblePS", &Water::bubblePS)
        .Required("frostPS", &Water::frostPS)
        .Field("freezeSFX", &Water::freezeSFX)
        .Field("waveSpeed", &Water::waveSpeed);
}

void Water::OnFreeze() {
    if (phase == Phase::Frozen) return;
    frostPS->Play();
    SoundManager::Instance->PlaySFX(freezeSFX);
    phase = Phase::Freezing;
    // Frost starts from nothing each time, even on a pool that is still thawing.
    timer = 0;
    ShowIce();
}

void Water::OnNormal() {
    if (phase == Phase::Frozen) return;
    frostPS->Stop();
    // The timer is kept, so 0.6 seconds of frost take about 0.6 seconds to fade.
    phase = Phase::Thawing;
}

/// Fits its parts to `size`. The pictures hang from the surface.
void Water::OnCreate() {
    for (SpriteRenderer* picture : {bodySR.Get(), surfaceSR.Get(), iceSR.Get()}) {
        // `size` is centred on the node, so half of the height leads to the surface: 0.5 up for a
        // height of 1.
        picture->node->Translate(UP * (size.y / 2));
        picture->size = size;
    }
    // Replaces the height set in the loop: the surface has the pool's width but its own sprite's
    // height.
    surfaceSR->size->y = surfaceSR->sprite.UnitBounds().Size().y;
    liquidCollider->SetSize(size);
    iceCollider->SetSize(size);
    bubblePS->EmitFrom(*bodySR);
    frostPS->EmitFrom(*surfaceSR);
    ShowIce();
}

void Water::OnFrame() {
    surfaceSR->textureOffset.x = static_cast<float>(std::fmod(Time::Now() * waveSpeed, 1));
    if (phase == Phase::Freezing) Freeze();
    if (phase == Phase::Thawing) Thaw();
}

void Water::Freeze() {
    timer += Time::Delta();
    ShowIce();
    if (timer <= FREEZING_TIME) return;
    phase = Phase::Frozen;
    // With the liquid gone, the beam may lose its target and call `OnNormal`, which does nothing
    // because the phase is already Frozen.
    node->Child(0).SetActive(false);
    iceCollider->SetEnabled(true);
}

void Water::Thaw() {
    timer -= Time::Delta();
    ShowIce();
    if (timer < 0) phase = Phase::Liquid;
}

void Water::ShowIce() const {
    // The timer can overshoot 1 or drop below 0 by part of a frame, hence the clamp.
    iceSR->color.a = Clamp01(timer / FREEZING_TIME);
}
