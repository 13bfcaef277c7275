/*
 * Slides a door's leaf up and down as its senders ask, in pictures chosen for the current chapter.
 * Both trigger calls end in `SetOpen`, which keeps the state in `isTriggered` and starts the
 * slide. The door is set on the ground by a delayed call after creation.
 */
#include "gameplay/level/doors/Door.h"

#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/Chapter.h"
#include "gameplay/level/doors/Gate.h"
#include "gameplay/level/doors/Key.h"
#include "gameplay/level/terrain/Ground.h"

namespace {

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
    // Both lists are read by the same chapter, so their entries must pair up.
    Require(frameSprites.size() == doorSprites.size(), "each frame needs its leaf");
}

void Door::OnCreate() {
    frameSR->sprite = ForCurrentChapter(frameSprites);
    doorSR->sprite = ForCurrentChapter(doorSprites);
    CallLater(&Door::Settle, SETTLE_DELAY);
}

void Door::Settle() {
    SettleOnGround(*node, SINK_DEPTH);
}

void Door::OnActivated(Node&) {
    SetOpen(true);
}

void Door::OnReleased(Node&) {
    SetOpen(false);
}

void Door::SetOpen(bool open) {
    // A repeated call neither replays the sound nor restarts the slide.
    if (isTriggered == open) return;
    isTriggered = open;
    // A slide that is still running would pull the leaf towards the other end.
    StopAllRoutines();
    SoundManager::Instance->PlaySFX(open ? doorOpenSFX : doorCloseSFX);
    Start(EaseLocalPosition(doorTransform, open ? GATE_RAISED : GATE_LOWERED, GATE_EASING));
}
