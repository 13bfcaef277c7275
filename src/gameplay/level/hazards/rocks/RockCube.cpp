/*
 * Keeps a rolling sound in step with the rock's velocity, and answers a hard landing with a clip
 * and, near the hero, a thud.
 */
#include "gameplay/level/hazards/rocks/RockCube.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/RollingSound.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/Thud.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

void RockCube::Describe(Schema<RockCube>& schema) {
    schema.Required("rb", &RockCube::rb)
        .Required("audio", &RockCube::audio)
        .Required("trigger", &RockCube::trigger)
        .Field("rockSfx", &RockCube::rockSfx);
}

void RockCube::OnFrame() {
    // Undone every frame, because the rock's rolling would otherwise carry this part round with
    // it.
    trigger->SetRotation(0);
    FollowRolling(*audio, isPlay, rb->velocity);
}

void RockCube::OnCollisionEnter(const Collision& collision) {
    // Weaker contacts with the ground, such as those of plain rolling, pass without a thud.
    if (!collision.other.HasTag("Ground") || collision.impulse < THUD_IMPULSE) return;
    if (SoundManager::IsSFXEnabled()) audio->PlayOneShot(rockSfx);
    const Vec2 hero = PlayerManager::Instance->selectedPlayer->GetPos();
    // The range limits the thud alone; the clip above plays at any distance. It is measured from
    // the selected hero.
    if (Distance(rb->Position(), hero) <= THUD_RANGE) Thud(collision.point);
}
