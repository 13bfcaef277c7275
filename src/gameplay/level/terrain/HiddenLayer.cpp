/*
 * Fades a terrain shape by its alpha. Reveal and Hide share one routine slot, so the newest call
 * takes over from a fade still running.
 */
#include "gameplay/level/terrain/HiddenLayer.h"

#include "engine/content/Assets.h"
#include "engine/graphics/terrain/TerrainShape.h"
#include "gameplay/level/terrain/ChapterLook.h"

namespace {

constexpr float FADE_SPEED = 3;

}  // namespace

void HiddenLayer::Describe(Schema<HiddenLayer>& schema) {
    schema.Required("renderer", &HiddenLayer::renderer)
        .Required("fillTextures", &HiddenLayer::fillTextures)
        .Field("isReveal", &HiddenLayer::isReveal);
    schema.Operation("Reveal", &HiddenLayer::Reveal).Operation("Hide", &HiddenLayer::Hide);
}

void HiddenLayer::OnCreate() {
    renderer->color.a = isReveal ? 0 : 1;
    ApplyChapterStyle(*node, fillTextures);
}

Routine HiddenLayer::DoFade(float alpha) {
    // At a speed of 3 a full fade takes a third of a second; one turned round midway starts from
    // the alpha it has reached. The loop ends on equality, so it relies on MoveTowards stopping
    // exactly at the target.
    while (renderer->color.a != alpha) {
        co_await NextFrame();
        renderer->color.a = MoveTowards(renderer->color.a, alpha, FADE_SPEED * Time::Delta());
    }
}
