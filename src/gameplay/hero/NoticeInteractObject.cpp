/*
 * Moves the prompt by routines: `DoShow` makes it grow and then bob without end, and `DoHide`
 * shrinks it and switches the node off. Each start stops the routines before it, so the two never
 * pull at the node together.
 */
#include "gameplay/hero/NoticeInteractObject.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "framework/motion/Easing.h"

namespace {

constexpr float OVERSHOOT = 1.1f;
constexpr float MARGIN = 0.02f;
constexpr float DROP = 0.5f;
constexpr float BOB_HEIGHT = 1.0f / 15;
constexpr float BOB_PER_FRAME = PI / 45;

}  // namespace

void NoticeInteractObject::Describe(Schema<NoticeInteractObject>& schema) {
    schema.Field("noticeSFX", &NoticeInteractObject::noticeSFX);
}

void NoticeInteractObject::Show() {
    // Taken only once, since by a later call the bobbing or a hide cut short may have moved the
    // node.
    if (!defaultPos) defaultPos = node->LocalPosition();
    node->SetLocalPosition(*defaultPos);
    node->SetLocalScale(0);
    node->SetActive(true);
    StopAllRoutines();
    Start(DoShow());
    SoundManager::Instance->PlaySFX(noticeSFX);
}

void NoticeInteractObject::Hide() {
    StopAllRoutines();
    Start(DoHide());
}

Routine NoticeInteractObject::DoShow() {
    // Each frame closes 23% of the gap, so the scale goes 0, 0.253, 0.448 and so on without quite
    // reaching 1.1. The margin ends the loop at 1.08.
    for (; node->LocalScale().x < OVERSHOOT - MARGIN; co_await NextFrame())
        Approach(OVERSHOOT, *defaultPos + DOWN * DROP);
    co_await EaseLocalScale(node, {1, 1}, {0.2f});

    const float height = node->LocalPosition().y;
    // A full bob takes 90 frames, as 2 PI / (PI / 45) = 90.
    for (float a = 0;; a += BOB_PER_FRAME) {
        node->SetLocalPosition({0, height + std::sin(a) * BOB_HEIGHT});
        co_await NextFrame();
    }
}

Routine NoticeInteractObject::DoHide() {
    for (; node->LocalScale().x > MARGIN; co_await NextFrame()) Approach(0, {});
    node->SetActive(false);
}

void NoticeInteractObject::Approach(float scale, Vec2 position) {
    node->SetLocalScale(Lerp(node->LocalScale().x, scale, 0.23f));
    node->SetLocalPosition(Lerp(node->LocalPosition(), position, 0.3f));
}
