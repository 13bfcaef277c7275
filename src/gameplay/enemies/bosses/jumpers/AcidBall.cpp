/*
 * Takes a ball through three states: rising, falling and spent. `Launch` shoots it up, and a
 * second later `Fall` moves it over its target and marks the ground below. The first collision
 * after that bursts it, which kills a hero in reach and leaves the body switched off until the
 * next `Launch`.
 */
#include "gameplay/enemies/bosses/jumpers/AcidBall.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/enemies/bosses/HeroReach.h"
#include "gameplay/enemies/bosses/WarningSign.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr Vec2 SPIT{2, 30};
constexpr float RISE_TIME = 1;
constexpr float SPLASH_RADIUS = 1;
constexpr Vec2 SPLASH_PUSH{10, 3};

}  // namespace

void AcidBall::Describe(Schema<AcidBall>& schema) {
    schema.Field("id", &AcidBall::id)
        .Required("rb2d", &AcidBall::rb2d)
        .Required("cc", &AcidBall::cc)
        .Required("ps", &AcidBall::ps)
        .Required("ball", &AcidBall::ball)
        .Required("warningSign", &AcidBall::warningSign)
        .Field("explodeSFX", &AcidBall::explodeSFX)
        .Field("explodeSFX2", &AcidBall::explodeSFX2);
}

void AcidBall::Launch(Vec2 pos) {
    LeaveCarrier();
    node->SetPosition(pos);
    node->SetActive(true);
    SetFlying(true);
    rb2d->AddImpulse({Random().Range(-SPIT.x, SPIT.x), SPIT.y});
    ball->SetLocalRotation(180);
    warningSign->Hide();
    isFalling = true;
    // A call left from an earlier launch would cut this rise short.
    CancelCall(&AcidBall::Fall);
    CallLater(&AcidBall::Fall, RISE_TIME);
}

void AcidBall::Fall() {
    node->SetPosition(PickDropPoint(id == 0));
    // Without its upward speed and sideways drift it drops straight down, onto the sign.
    rb2d->Halt();
    ball->SetLocalRotation(0);
    // Where there is no ground below, the sign stays hidden, as `Launch` left it.
    warningSign->MarkBelow(node->Position(), LayerMask::Of({"Ground"}));
    isFalling = false;
}

void AcidBall::OnCollisionEnter(const Collision&) {
    // Despite its name, the flag is set while the ball rises, so whatever it touches on the way up
    // doesn't burst it.
    if (isFalling || !cc->IsEnabled()) return;
    const Vec2 pos = node->Position();
    Play(explodeSFX);
    Play(explodeSFX2);
    EffectManager::Instance->Get(EffectType::AcidSplash).Active(pos);
    warningSign->Hide();
    if (PlayerController* hero = FindHero(pos, SPLASH_RADIUS)) {
        ThrowAway(*hero, pos, SPLASH_PUSH);
        hero->Die("die", node);
    }
    SetFlying(false);
}

/// A spent ball stays where it burst, unseen, for its sounds to ring out.
void AcidBall::SetFlying(bool flying) {
    // Speed left from the last flight would otherwise add to the impulse that `Launch` gives next.
    rb2d->Halt();
    rb2d->simulated = flying;
    cc->SetEnabled(flying);
    ball->SetActive(flying);
    flying ? ps->Play() : ps->Stop();
}
