/*
 * Every frame it turns the trigger upright and lets the box's velocity drive the scraping sound. A
 * hard contact with the ground makes a thud. Break switches the node off and scatters the coins
 * from the holder.
 */
#include "gameplay/level/pickups/SuplyBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/RollingSound.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/Thud.h"
#include "gameplay/level/pickups/Coin.h"

namespace {

constexpr CoinToss SPILL{.sideways = 2, .leastUp = 4, .mostUp = 5};

}  // namespace

void SuplyBox::Describe(Schema<SuplyBox>& schema) {
    schema.Field("rockSfx", &SuplyBox::rockSfx)
        .Field("breakSFX", &SuplyBox::breakSFX)
        .Required("rb", &SuplyBox::rb)
        .Required("audio", &SuplyBox::audio)
        .Field("trigger", &SuplyBox::trigger)
        .Required("holder", &SuplyBox::holder)
        .Field("totalCoin", &SuplyBox::totalCoin);
    schema.Operation("Break", &SuplyBox::Break);
}

void SuplyBox::OnFrame() {
    if (trigger) trigger->SetRotation(0);
    FollowRolling(*audio, isPlay, rb->velocity);
}

void SuplyBox::OnCollisionEnter(const Collision& collision) {
    // Both tests must pass: contacts weaker than THUD_IMPULSE and hits on things not tagged Ground
    // stay silent.
    if (!collision.other.HasTag("Ground") || collision.impulse < THUD_IMPULSE) return;
    SoundManager::Instance->PlaySFX(rockSfx, 0.5f);
    Thud(collision.point);
}

void SuplyBox::Break() {
    EffectManager::Instance->Get(EffectType::CrateBreak).Active(node->Position());
    SoundManager::Instance->PlaySFX(breakSFX);
    node->SetActive(false);
    // The count is zeroed as it is read, so a second Break drops nothing: 6 coins the first time,
    // 0 after.
    DropCoins(holder->Position(), std::exchange(totalCoin, 0), SPILL);
}
