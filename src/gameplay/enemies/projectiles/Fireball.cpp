/*
 * Either `Launch` readies the fireball and starts `breakTimer`. The burst comes from a collision
 * or from `OnFrame` when the time is up, and `isExplode` lets only the first of them through until
 * the next launch. After scorching what is near, the burst switches off the ball, the collider and
 * the particles. The node itself may stay active, which is why `IsActive` asks the collider as
 * well.
 */
#include "gameplay/enemies/projectiles/Fireball.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/level/platforms/BreakablePlatform.h"

namespace {

constexpr float DROP_TIME = 2;
constexpr float FLIGHT_TIME = 1.5f;
constexpr float BURST_RADIUS = 1;
constexpr size_t MOST_SCORCHED = 3;
constexpr Vec2 BURST_PUSH{10, 4};

}  // namespace

void Fireball::Describe(Schema<Fireball>& schema) {
    schema.Required("ball", &Fireball::ball)
        .Field("explodeSFX", &Fireball::explodeSFX)
        .Field("fireSFX", &Fireball::fireSFX)
        .Field("useDeative", &Fireball::useDeative);
}

void Fireball::OnLoad() {
    rb2d = node->Get<Body>();
    cc = node->Get<Collider>();
    audio = node->Get<AudioSource>();
    ps = node->Get<ParticleSystem>();
    Require(rb2d && cc && audio && ps, "a fireball needs a Body, a collider, an AudioSource and a ParticleSystem");
}

bool Fireball::IsActive() const {
    return node->IsActive() && cc->IsEnabled();
}

void Fireball::LeaveOwner() {
    // Only the first launch moves it, from its parent to its grandparent, so that it stops
    // following the parent. It must have a parent by then; without a grandparent it stays where it
    // is.
    if (std::exchange(hasLeftOwner, true)) return;
    if (Node* outside = node->Parent()->Parent()) node->SetParent(*outside);
    node->SetLocalScale(1);
}

void Fireball::Launch(Vec2 pos) {
    LeaveOwner();
    node->SetPosition(pos);
    node->SetActive(true);
    ball->SetActive(true);
    // A fireball is used again, so the speed left from its last flight has to go before a new
    // impulse is added.
    rb2d->Halt();
    cc->SetEnabled(true);
    ps->Clear();
    ps->Play();
    if (SoundManager::IsSFXEnabled()) audio->PlayOneShot(fireSFX);
    isExplode = false;
    breakTimer = DROP_TIME;
}

void Fireball::Launch(Vec2 pos, Vec2 force) {
    // This has to come first: it halts the body and sets the timer to 2 seconds, so it would undo
    // the impulse and the 1.5 seconds given below.
    Launch(pos);
    breakTimer = FLIGHT_TIME;
    rb2d->AddImpulse(force);
}

void Fireball::OnFrame() {
    breakTimer -= Time::Delta();
    if (breakTimer <= 0) Explode();
}

void Fireball::Explode() {
    if (std::exchange(isExplode, true)) return;
    if (SoundManager::IsSFXEnabled()) audio->PlayOneShot(explodeSFX);
    EffectManager::Instance->Get(EffectType::Explosion).Active(node->Position());

    std::array<Collider*, MOST_SCORCHED> colliders{};
    const LayerMask layers = LayerMask::Of({"Hero", "Ground", "Static"});
    // The array has room for three colliders, so a burst in a crowd scorches no more than that.
    for (const Collider* near : Physics::OverlapCircle(node->Position(), BURST_RADIUS, layers, colliders))
        Scorch(*near);

    ps->Stop();
    ps->Clear();
    cc->SetEnabled(false);
    ball->SetActive(false);
    if (useDeative) node->SetActive(false);
}

void Fireball::Scorch(const Collider& collider) {
    if (PlayerController* hero = PlayerController::Of(collider)) {
        // The push is away from the ball and upward: a hero on its left gets {-10, 4}, one on its
        // right {10, 4}.
        hero->AddForce(BURST_PUSH * Vec2{Sign(hero->GetPos().x - node->Position().x), 1});
        hero->Die("die", node);
    } else if (auto* platform = collider.node->GetInParents<BreakablePlatform>()) {
        platform->Break();
    }
}
