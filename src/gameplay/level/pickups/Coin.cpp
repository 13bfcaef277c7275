/*
 * Pays a coin into the level's earnings on a hero's touch, and throws coins into the level for
 * other code. A new coin spends its first moments on the Default layer, out of the magnet's pull,
 * and DelayActive then moves it to the Coin layer. DropCoins takes coins from the pool and passes
 * them to TossCoin.
 */
#include "gameplay/level/pickups/Coin.h"

#include "engine/content/Layers.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/flow/GameController.h"
#include "framework/pool/Spawner.h"

namespace {

constexpr float VOLUME = 0.6f;
// What a coin pays in a level played again, whatever its value.
constexpr int REPLAY_AMOUNT = 1;

}  // namespace

void Coin::Describe(Schema<Coin>& schema) {
    schema.Required("sfxs", &Coin::sfxs).Field("delayActive", &Coin::delayActive).Field("value", &Coin::value);
}

void Coin::OnCreate() {
    time = Time::Now();
    // Undone by DelayActive after the same delay that OnTriggerEnter checks, so the pull and the
    // pickup become possible together.
    node->layer = LayerNamed("Default");
    CallLater(&Coin::DelayActive, delayActive);
}

void Coin::DelayActive() {
    node->layer = LayerNamed("Coin");
}

void Coin::OnTriggerEnter(Collider& other) {
    // With a delay of 0.3, a coin created at 10.0 ignores a touch at 10.2. The touch is not
    // remembered, so the hero has to enter the trigger again.
    if (Time::Now() - time < delayActive || !other.HasTag("Hero")) return;

    GameController& game = *GameController::Instance;
    // A value of 0.5 pays 50. The cast drops the fraction, so 0.125 pays 12.
    const int amount = game.isReplayLevel ? REPLAY_AMOUNT : static_cast<int>(value * 100);
    SoundManager::Instance->PlaySFX(RandomClip(sfxs), VOLUME);
    EffectManager::Instance->Get(EffectType::PickupSparkle).Active(node->Position());
    EffectManager::Instance->Get(EffectType::AmountText).Active(node->Position(), amount);
    game.currentEarnedCoin += amount;
    node->SetActive(false);
}

void TossCoin(Node& coin, CoinToss toss) {
    // The sideways range lies evenly about 0, so coins scatter to both sides.
    const Vec2 impulse{Random().Range(-toss.sideways, toss.sideways), Random().Range(toss.leastUp, toss.mostUp)};
    // A coin without a Body is left where it is.
    if (Body* body = coin.Get<Body>()) body->AddImpulse(impulse);
}

void DropCoins(Vec2 from, int count, CoinToss toss) {
    for (int i = 0; i < count; ++i) {
        Node& coin = Spawner::Instance->Get(Spawner::COIN);
        coin.SetLocalPosition(from);
        // Switched on before the toss, because TossCoin expects an active coin. A count of 0 or
        // less drops nothing.
        coin.SetActive(true);
        TossCoin(coin, toss);
    }
}
