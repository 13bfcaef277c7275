/*
 * Kills a hero who touches the ball, with sparks, a bolt, a fade and a shock sound, while a steady
 * hum plays from the same audio source. The hum starts in OnCreate and is then paused and resumed
 * by the sound setting, through a subscription that OnDisable drops.
 */
#include "gameplay/level/hazards/ElectricBall.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/lightning/LightningEffect.h"
#include "framework/scenery/Fader.h"
#include "gameplay/hero/PlayerController.h"
#include "screens/menus/settings/SettingPanel.h"

namespace {

/// Seconds from the start of the game.
constexpr float HARMLESS_UNTIL = 0.5f;
/// Where on a hero the bolt ends, above his feet.
constexpr float HERO_CHEST = 0.6f;

}  // namespace

void ElectricBall::Describe(Schema<ElectricBall>& schema) {
    schema.Required("audio", &ElectricBall::audio)
        .Required("shockPS", &ElectricBall::shockPS)
        .Field("shockSFX", &ElectricBall::shockSFX)
        .Field("zap", &ElectricBall::zap);
}

void ElectricBall::OnSoundChanged(bool state) {
    state ? audio->UnPause() : audio->Pause();
}

void ElectricBall::OnCreate() {
    if (SoundManager::IsSFXEnabled()) audio->Play();
    // The callback holds a bare this, so the subscription is kept in soundSwitch and must not
    // outlive the component.
    soundSwitch = SettingPanel::onSoundChanged.Subscribe([this](bool state) { OnSoundChanged(state); });
}

void ElectricBall::OnTriggerEnter(Collider& other) {
    PlayerController* hero = PlayerController::Of(other);
    // Colliders that belong to no hero are passed over, and so is a touch in the first half
    // second.
    if (!hero || Time::Now() <= HARMLESS_UNTIL) return;
    hero->Die("electric", node);
    shockPS->Play();
    // The bolt is not a required field, so a ball without one still kills.
    if (zap) zap->Active(node->Position(), hero->GetPos() + UP * HERO_CHEST);
    if (Fader::Instance) Fader::Instance->Fade();
    if (SoundManager::IsSFXEnabled()) audio->PlayOneShot(shockSFX);
}
