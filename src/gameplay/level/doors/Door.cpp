#include "gameplay/level/doors/Door.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/Chapter.h"
#include "gameplay/level/doors/Gate.h"
#include "gameplay/level/doors/Key.h"

namespace {

constexpr float SETTLE_DELAY = 0.3f;
/// How far above and below itself it looks for the ground.
constexpr float SETTLE_REACH = 1;
constexpr float SINK_DEPTH = 0.1f;

}  // namespace

void Door::Describe(Schema<Door>& schema) {
    schema.Field("id", &Door::id)
        .Field("doorOpenSFX", &Door::doorOpenSFX)
        .Field("doorCloseSFX", &Door::doorCloseSFX)
        .Required("frameSR", &Door::frameSR)
        .Required("doorSR", &Door::doorSR)
        .Required("frameSprites", &Door::frameSprites)
        .Required("doorSprites", &Door::doorSprites)
        .Required("doorTransform", &Door::doorTransform);
}

void Door::OnLoad() {
    Require(id >= 0 && id < Key::ID_COUNT, "no key has the id " + std::to_string(id));
    Require(frameSprites.size() == doorSprites.size(), "each frame needs its leaf");
}

void Door::OnCreate() {
    frameSR->sprite = ForCurrentChapter(frameSprites);
    doorSR->sprite = ForCurrentChapter(doorSprites);
    CallLater(&Door::SettleOnGround, SETTLE_DELAY);
}

void Door::SettleOnGround() {
    const Vec2 above = node->Position() + UP * SETTLE_REACH;
    if (const RayHit ground = Physics::Raycast(above, DOWN, 2 * SETTLE_REACH, LayerMask::Of({"Ground"}))) {
        node->SetPosition(ground.point + DOWN * SINK_DEPTH);
    }
}

void Door::OnActivated(Node&) {
    SetOpen(true);
}

void Door::OnReleased(Node&) {
    SetOpen(false);
}

void Door::SetOpen(bool open) {
    if (isTriggered == open) return;
    isTriggered = open;
    StopAllRoutines();
    SoundManager::Instance->PlaySFX(open ? doorOpenSFX : doorCloseSFX);
    Start(EaseLocalPosition(doorTransform, open ? GATE_RAISED : GATE_LOWERED, GATE_EASING));
}
