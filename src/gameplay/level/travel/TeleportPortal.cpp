/*
 * Carries a hero who touches the trigger to the partner portal: OnTriggerEnter calls Send, which
 * plays the sound and hands the node to the partner's Receive. A routine there shrinks the node to
 * nothing at the teleport point, waits until that portal is on screen and then brings it back.
 * Receive also notes the time, which closes the arrival portal for a moment.
 */
#include "gameplay/level/travel/TeleportPortal.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"
#include "framework/motion/Easing.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

constexpr float APPEAR_DELAY = 0.5f;
constexpr Easing APPEAR_EASING{0.2f};
constexpr float CLOSED_AFTER_ARRIVAL = 0.7f;
constexpr float REVEAL_DELAY = 0.2f;
constexpr float BOX_THROW = 30;

}  // namespace

void TeleportPortal::Describe(Schema<TeleportPortal>& schema) {
    schema.Field("other", &TeleportPortal::other)
        .Required("teleportPoint", &TeleportPortal::teleportPoint)
        .Field("sfx", &TeleportPortal::sfx)
        .Field("appearSFX", &TeleportPortal::appearSFX)
        .Field("appearEffect", &TeleportPortal::appearEffect);
}

void TeleportPortal::Send(Node& obj) {
    SoundManager::Instance->PlaySFX(sfx);
    other->Receive(obj);
}

void TeleportPortal::Receive(Node& obj) {
    last = Time::Now();
    Start(DoReceive(&obj));
}

void TeleportPortal::OnLoad() {
    Require(other && other != this, R"(it needs "other", a second portal)");
}

void TeleportPortal::OnCreate() {
    if (auto* hum = node->Get<AudioSource>(); hum && SoundManager::IsSFXEnabled()) hum->Play();
    if (appearEffect) Start(DoAppear());
}

void TeleportPortal::OnTriggerEnter(Collider& visitor) {
    // The time runs from Receive, not from the reveal: an arrival at 10.0 keeps this portal shut
    // until 10.7.
    if (!visitor.HasTag("Hero") || Time::Now() - last < CLOSED_AFTER_ARRIVAL) return;
    if (!PlayerManager::Instance->selectedPlayer->isDead) Send(*visitor.node);
}

Routine TeleportPortal::DoAppear() {
    const Vec2 fullScale = node->LocalScale();
    node->SetLocalScale(0);
    co_await Seconds(APPEAR_DELAY);
    SoundManager::Instance->PlaySFX(appearSFX);
    co_await EaseLocalScale(node, fullScale, APPEAR_EASING);
}

Routine TeleportPortal::DoReceive(Ref<Node> obj) {
    Vec2 scale = obj->LocalScale();
    obj->SetPosition(teleportPoint->Position());
    obj->SetLocalScale(0);
    while (!isVisible) co_await NextFrame();
    co_await Seconds(REVEAL_DELAY);
    // The object may have gone during the waits.
    if (!obj) co_return;

    const float facing = node->LocalScale().x;
    // Two portals that open the same way turn the object round: what went in to the right comes
    // out to the left, so a scale.x of 1 becomes -1.
    if (Sign(facing) == Sign(other->node->LocalScale().x)) scale.x = -scale.x;
    obj->SetLocalScale(scale);
    // It may have moved while it was hidden.
    obj->SetPosition(teleportPoint->Position());
    // An unmirrored portal opens to the left, so a facing of 1 gives a push of -30.
    if (Body* box = obj->Get<Body>(); box && obj->tag == "Box") box->AddImpulse({-BOX_THROW * facing, 0});
}
