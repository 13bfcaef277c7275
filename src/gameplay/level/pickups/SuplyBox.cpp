#include "gameplay/level/pickups/SuplyBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/Vibrate.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/level/pickups/Coin.h"

namespace {

constexpr float SCRAPING_SPEED = 0.5f;
constexpr float HARD_LANDING = 60;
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

    const bool scrapes = SoundManager::IsSFXEnabled() && std::abs(rb->velocity.x) > SCRAPING_SPEED;
    if (std::exchange(isPlay, scrapes) != scrapes) scrapes ? audio->Play() : audio->Stop();
}

void SuplyBox::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag("Ground") || collision.impulse < HARD_LANDING) return;
    SoundManager::Instance->PlaySFX(rockSfx, 0.5f);
    EffectManager::Instance->Get(EffectType::GroundDust).Active(collision.point);
    CameraShake::Instance->Shake(0.1f, 0.1f);
    Vibrate(20);
}

void SuplyBox::Break() {
    EffectManager::Instance->Get(EffectType::CrateBreak).Active(node->Position());
    SoundManager::Instance->PlaySFX(breakSFX);
    node->SetActive(false);
    DropCoins(holder->Position(), std::exchange(totalCoin, 0), SPILL);
}
