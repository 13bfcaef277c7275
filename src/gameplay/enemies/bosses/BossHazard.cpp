/*
 * Lets a hazard leave its carrier once and play its own sounds.
 */
#include "gameplay/enemies/bosses/BossHazard.h"

#include "engine/audio/AudioSource.h"
#include "framework/audio/SoundManager.h"

void BossHazard::OnLoad() {
    audio = node->Get<AudioSource>();
}

void BossHazard::LeaveCarrier() {
    if (std::exchange(isLoose, true)) return;
    // The world position is taken before the change of parent and restored after it, so the hazard
    // stays where it was. The carrier must itself have a parent.
    const Vec2 position = node->Position();
    node->SetParent(*node->Parent()->Parent());
    node->SetPosition(position);
}

void BossHazard::Play(AudioClip clip) const {
    if (audio && SoundManager::IsSFXEnabled()) audio->PlayOneShot(clip);
}
