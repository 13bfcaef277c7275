/*
 * Breaks the piece on its first contact with a hero or the ground, with a sound, a vibration, a
 * short camera shake and a burst of debris. Contacts with anything else leave it whole.
 */
#include "gameplay/level/hazards/rocks/RockPiece.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/Vibrate.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"

void RockPiece::Describe(Schema<RockPiece>& schema) {
    schema.Field("breakSFX", &RockPiece::breakSFX);
}

void RockPiece::OnCollisionEnter(const Collision& collision) {
    if (!collision.other.HasTag("Hero") && !collision.other.HasTag("Ground")) return;
    SoundManager::Instance->PlaySFX(breakSFX, 0.3f);
    Vibrate(20);
    CameraShake::Instance->Shake(0.05f, 0.05f);
    node->SetActive(false);
    // The debris comes from EffectManager and not from the piece, so it still shows once the
    // piece's node is off.
    EffectManager::Instance->Get(EffectType::RockPiece).Active(node->Position());
}
