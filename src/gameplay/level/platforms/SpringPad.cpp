/*
 * Launches a hero that enters the trigger, with an animation, a sound and a vibration; a Hero
 * collider without a body is ignored.
 */
#include "gameplay/level/platforms/SpringPad.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/Vibrate.h"

void SpringPad::Describe(Schema<SpringPad>& schema) {
    schema.Field("force", &SpringPad::force).Required("anim", &SpringPad::anim).Field("sfx", &SpringPad::sfx);
}

void SpringPad::OnTriggerEnter(Collider& other) {
    Body* hero = other.HasTag("Hero") ? other.AttachedBody() : nullptr;
    if (!hero) return;
    // The old speed must go before the impulse is added, or a fast fall would weaken the throw.
    hero->velocity = {};
    hero->AddImpulse(node->Up() * force);
    anim->SetTrigger("Active");
    SoundManager::Instance->PlaySFX(sfx);
    Vibrate(30);
}
