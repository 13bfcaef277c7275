/*
 * Runs a cycle of shaking, vanishing and regrowing. A hero's touch starts DoShake, which ends in
 * Break; Break can also be called directly, and hands over to DoRegrow. isCounting covers the
 * shake and isPreparing the absence and regrowth, so a touch during either starts nothing.
 */
#include "gameplay/level/platforms/BreakablePlatform.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"

namespace {

constexpr float SHAKE_TIME = 1.1f;
constexpr float SHAKE_PER_FRAME = PI / 5;
constexpr float GONE_TIME = 2.5f;
constexpr float GROW_TIME = 0.5f;
constexpr float GROW_EASING = 0.3f;

}  // namespace

void BreakablePlatform::Describe(Schema<BreakablePlatform>& schema) {
    schema.Required("main", &BreakablePlatform::main)
        .Field("breakSFX", &BreakablePlatform::breakSFX)
        .Field("rumbleSFX", &BreakablePlatform::rumbleSFX)
        .Field("rockFallSFX", &BreakablePlatform::rockFallSFX)
        .Required("rockPS", &BreakablePlatform::rockPS)
        .Operation("Break", &BreakablePlatform::Break);
}

void BreakablePlatform::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Hero") && IsWhole()) Start(DoShake());
}

Routine BreakablePlatform::DoShake() {
    isCounting = true;
    SoundManager::Instance->PlaySFX(rumbleSFX, 0.5f);
    SoundManager::Instance->PlaySFX(rockFallSFX, 0.4f);
    rockPS->Play();
    // The angle advances by PI / 5 a frame, so ten frames make one full swing and their turns
    // cancel out.
    for (float timer = SHAKE_TIME, a = 0; timer > 0; timer -= Time::Delta(), a += SHAKE_PER_FRAME) {
        node->Rotate(std::sin(a));
        co_await NextFrame();
    }
    Break();
}

void BreakablePlatform::Break() {
    isCounting = false;
    isPreparing = true;
    main->SetActive(false);
    SoundManager::Instance->PlaySFX(breakSFX);
    EffectManager::Instance->Get(EffectType::PlatformBreak).Active(node->Position());
    // This ends a shake or an earlier regrowth still under way. It must come before Start, or the
    // new routine would be stopped too.
    StopAllRoutines();
    Start(DoRegrow());
}

Routine BreakablePlatform::DoRegrow() {
    co_await Seconds(GONE_TIME);
    main->SetLocalScale(0);
    main->SetActive(true);
    // Break can cut the shake at any angle, so the leftover tilt is cleared here.
    node->SetLocalRotation(0);
    EffectManager::Instance->Get(EffectType::PlatformRegrow).Active(node->Position());
    for (float timer = GROW_TIME; timer > 0; timer -= Time::Delta()) {
        main->SetLocalScale(Lerp(main->LocalScale(), defaultScale, GROW_EASING));
        co_await NextFrame();
    }
    isPreparing = false;
}
