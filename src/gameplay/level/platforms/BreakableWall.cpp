/*
 * Counts blows and shows the stage whose index equals the count. OnCreate gives each stage the
 * outline of ctr, so the wall keeps its shape as it cracks. The last blow also switches the node
 * off and reveals the hidden layer, if one was found.
 */
#include "gameplay/level/platforms/BreakableWall.h"

#include "engine/content/Schema.h"
#include "engine/graphics/terrain/TerrainShape.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/Vibrate.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/level/terrain/HiddenLayer.h"

void BreakableWall::Describe(Schema<BreakableWall>& schema) {
    schema.Required("walls", &BreakableWall::walls)
        .Required("ctr", &BreakableWall::ctr)
        .Field("breakSFX", &BreakableWall::breakSFX)
        .Field("breakSFX2", &BreakableWall::breakSFX2)
        .Operation("Break", &BreakableWall::Break);
}

void BreakableWall::OnCreate() {
    hiddenLayer = node->Parent()->GetInChildren<HiddenLayer>();
    for (const Ref<TerrainShape>& stage : walls) stage->SetPoints(ctr->Points());
    ShowStage();
}

void BreakableWall::Break() {
    // With three stages, the first two blows show stages 1 and 2; the third makes the count 3,
    // which matches no stage, and the wall falls.
    const bool falls = ++count >= walls.size();
    ShowStage();
    SoundManager::Instance->PlaySFX(falls ? breakSFX : breakSFX2);
    EffectManager::Instance->Get(EffectType::PlatformBreak).Active(node->Position());
    CameraShake::Instance->Shake(falls ? 0.2f : 0.1f, 0.1f);
    Vibrate(falls ? 100 : 600);
    if (!falls) return;
    node->SetActive(false);
    if (hiddenLayer) hiddenLayer->Reveal();
}

void BreakableWall::ShowStage() {
    for (size_t stage = 0; stage < walls.size(); ++stage) walls[stage]->node->SetActive(stage == count);
}
