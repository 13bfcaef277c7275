/*
 * Switches the hero's magnet on through PlayerManager once AdPickup has accepted the pickup, with
 * a random clip from its list.
 */
#include "gameplay/level/pickups/Magnet.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "gameplay/hero/PlayerManager.h"

void Magnet::Describe(Schema<Magnet>& schema) {
    schema.Extends<AdPickup>().Required("sfxs", &Magnet::sfxs);
}

void Magnet::Grant() {
    SoundManager::Instance->PlaySFX(RandomClip(sfxs));
    PlayerManager::Instance->SetMagnet(true);
}
