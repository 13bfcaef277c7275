/*
 * Moves the axe by hand while it is thrown, and leaves it to physics once it is knocked away.
 * After a bounce it breaks on the next thing it touches, or vanishes quietly after a second.
 */
#include "gameplay/enemies/bosses/jumpers/Axe.h"

#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

constexpr Vec2 BOUNCE{10, 30};
constexpr float BOUNCE_TIME = 1;

}  // namespace

void Axe::Describe(Schema<Axe>& schema) {
    schema.Required("rb2d", &Axe::rb2d).Field("breakSFX", &Axe::breakSFX);
}

void Axe::Launch(Vec2 flight) {
    // A throw soon after a bounce would otherwise be switched off in mid-flight by the call still
    // pending.
    CancelCall(&Axe::BreakNoEffect);
    isLaunching = true;
    move = flight;
    node->SetLocalScale({Sign(move.x), 1});
    node->SetActive(true);
    rb2d->type = BodyType::Kinematic;
    rb2d->Halt();
}

void Axe::OnFrame() {
    if (isLaunching) node->Translate(move * Time::STEP * Time::Scale());
}

void Axe::Bounce() {
    const bool isHitFromLeft = PlayerManager::Instance->selectedPlayer->GetPos().x < node->Position().x;
    isLaunching = false;
    // The knock needs a dynamic body, since a kinematic one doesn't respond to impulses.
    rb2d->type = BodyType::Dynamic;
    rb2d->AddImpulse({isHitFromLeft ? BOUNCE.x : -BOUNCE.x, BOUNCE.y});
    CallLater(&Axe::BreakNoEffect, BOUNCE_TIME);
}

void Axe::Break() {
    BreakNoEffect();
    EffectManager::Instance->Get(EffectType::WeaponBreak).Active(node->Position());
    SoundManager::Instance->PlaySFX(breakSFX);
    CameraShake::Instance->Shake(0.05f, 0.08f);
}
