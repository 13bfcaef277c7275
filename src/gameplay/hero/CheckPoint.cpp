/*
 * Once created, the checkpoint waits a little and settles on the ground. The first hero to enter
 * its trigger registers it, lights the brazier and starts the caption, which grows, wobbles and
 * shrinks away. `isActive` stays set from then on, so later visits change nothing.
 */
#include "gameplay/hero/CheckPoint.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/audio/SoundManager.h"
#include "framework/motion/Easing.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/level/terrain/Ground.h"

namespace {

constexpr Pulse CAPTION_WOBBLE{0.1f, PI / 35};
constexpr int WOBBLE_FRAMES = 175;

Routine DoSettle(Ref<Node> node) {
    co_await Seconds(SETTLE_DELAY);
    SettleOnGround(*node);
}

}  // namespace

void CheckPoint::Describe(Schema<CheckPoint>& schema) {
    schema.Required("ps", &CheckPoint::ps)
        .Required("sparkPS", &CheckPoint::sparkPS)
        .Required("glowPS", &CheckPoint::glowPS)
        .Required("sfx", &CheckPoint::sfx)
        .Required("flame", &CheckPoint::flame)
        .Required("base1", &CheckPoint::base1)
        .Required("base2", &CheckPoint::base2)
        .Required("checkPointTextTransform", &CheckPoint::checkPointTextTransform);
}

void CheckPoint::OnCreate() {
    Start(DoSettle(node));
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    PlayerController* hero = PlayerController::Of(other);
    // The hero is tested first: otherwise any other collider passing through would set the flag,
    // and the brazier could no longer be lit.
    if (!hero || std::exchange(isActive, true)) return;
    hero->RegisterCheckPoint(*this);
    for (ParticleSystem* particles : {sparkPS, glowPS, ps}) particles->Play();
    SoundManager::Instance->PlaySFX(sfx);
    base1->SetActive(false);
    base2->SetActive(true);
    flame->SetActive(true);
    Start(DoShowCaption());
}

Routine CheckPoint::DoShowCaption() {
    const Ref<Node> caption = checkPointTextTransform;
    co_await EaseLocalScale(caption, {1, 1}, {0.3f});
    // A copy of its own lets the caption start its wobble from the same state each time.
    Pulse wobble = CAPTION_WOBBLE;
    // Counted in frames, not seconds: 175 of them last about 2.9 seconds at 60 frames a second.
    for (int frame = 0; frame < WOBBLE_FRAMES; ++frame) {
        wobble.Advance(*caption);
        co_await NextFrame();
    }
    co_await EaseLocalScale(caption, {}, {0.2f});
    caption->SetLocalScale(0);
}
