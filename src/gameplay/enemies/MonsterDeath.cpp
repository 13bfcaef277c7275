/*
 * Carries a monster from its last hit point to its removal. Each way to die starts with
 * BeginDeath, whose false on a second call keeps drops and kills from being counted twice. Walkers
 * show their clip, drop what they carry and are removed after a delay. Flyers count as killed at
 * once, but their removal is timed from the landing that DoFall waits for. Layer, draw order,
 * gravity and the frozen height are changed here and restored by Revive.
 */
#include "engine/animation/Rig.h"
#include "engine/content/Layers.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/flow/TapLevelMap.h"
#include "gameplay/enemies/EnemyHealthBar.h"
#include "gameplay/enemies/Monster.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/level/doors/Key.h"
#include "gameplay/level/pickups/Coin.h"

namespace {

constexpr int DEAD_ORDER = -6;
constexpr int DEAD_KEY_CARRIER_ORDER = 0;
constexpr Vec2 COIN_OFFSET{0, 0.4f};
constexpr CoinToss COIN_TOSS{.sideways = 1, .leastUp = 4.5f, .mostUp = 5};

constexpr Vec2 FLYER_KEY_OFFSET{0.7f, 1.5f};
constexpr float FALL_GRAVITY = 2;
constexpr float LANDING_RADIUS = 0.25f;
constexpr float MORE_COINS_CHANCE = 0.35f;

}  // namespace

// The clip name passed in is ignored; ShowDeath plays `dieAnim`.
void Monster::Die(std::string_view) {
    if (!BeginDeath()) return;
    ShowDeath();
    DropKey();
    if (isCoin) ShedCoins();
    CountKill();
    TellTutorial();
}

void Monster::DieEmptyHanded() {
    if (!BeginDeath()) return;
    ShowDeath();
    CountKill();
}

bool Monster::BeginDeath() {
    if (isDead) return false;
    isDead = true;
    active = false;
    SetLayer(LayerNamed("MonsterDie"));
    if (enemyHealthBar) enemyHealthBar->node->SetActive(false);
    return true;
}

void Monster::SetLayer(int layer) {
    node->ForEach<Collider>([&](Collider& part) {
        // Colliders that belong to another Body, such as that of a monster carried inside this
        // one, keep their layer, and so do triggers.
        if (part.node->GetInParents<Body>() == rb2d && !part.IsTrigger()) part.node->layer = layer;
    });
    // Set apart from the loop, because the node itself may hold no solid collider.
    node->layer = layer;
}

void Monster::ShowDeath() {
    anim->Play(OVERLAY, dieAnim);
    anim->order = isKey ? DEAD_KEY_CARRIER_ORDER : DEAD_ORDER;
}

void Monster::CountKill(float removalDelay) {
    TapLevelMap::OnKill(*this);
    // Scheduled by function, so that Revive can cancel it by the same name.
    CallLater(&Monster::Deactive, removalDelay);
}

void Monster::TellTutorial() {
    if (OnScreenKeyHandler::Instance) OnScreenKeyHandler::Instance->monsterDieTut = false;
}

void Monster::DropKey(Vec2 offset) {
    if (!isKey) return;
    if (glowObj) glowObj->SetActive(false);
    // The key becomes a sibling of the monster, so it stays when Deactive hides the body.
    Node& key = keyPrefab.Instantiate(*node->Parent());
    Require(key.Get<Key>(), "its \"keyPrefab\" is not a key");
    key.SetPosition(GetPos());
    key.SetActive(true);
    key.Get<Key>()->Show(GetPos(), offset);
}

void Monster::PlayCoinSound() {
    Play(SoundManager::Instance->soundPrefab->GetCoinClip());
}

void Monster::ShedCoins(int count) const {
    PlayCoinSound();
    DropCoins(GetPos() + COIN_OFFSET, count, COIN_TOSS);
}

void Monster::DieFalling(bool mayHoldMoreCoins) {
    if (!BeginDeath()) return;
    // Key and coins are released before the fall begins, so they start from where the flyer was
    // hit.
    DropKey(FLYER_KEY_OFFSET);
    ShedCoins();
    FallDead(mayHoldMoreCoins);
}

void Monster::FallDead(bool mayHoldMoreCoins) {
    // A flyer may have no gravity or a frozen height. Without both changes it would hang in the
    // air, and DoFall would wait for ground without end.
    rb2d->gravityScale = FALL_GRAVITY;
    rb2d->freezeY = false;
    TapLevelMap::OnKill(*this);
    Start(DoFall(mayHoldMoreCoins));
}

Routine Monster::DoFall(bool mayHoldMoreCoins) {
    anim->PlayThenLoop(OVERLAY, "die1", "die2");
    while (!Physics::OverlapCircle(GetPos(), LANDING_RADIUS, groundLayer)) co_await NextFrame();
    anim->Play(OVERLAY, "die3");
    if (mayHoldMoreCoins && Random().Chance(MORE_COINS_CHANCE)) ShedCoins(Random().Range(1, 4));
    CallLater(&Monster::Deactive, REMOVAL_DELAY);
}

void Monster::Deactive() {
    if (useDieEffect) {
        SoundManager::Instance->PlaySFX(SFX::smoke);
        EffectManager::Instance->Get(EffectType::DeathSmoke).Active(GetPos());
    }
    // The node is hidden, not destroyed, so Spawn can use it again.
    node->SetActive(false);
}
