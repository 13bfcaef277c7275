/*
 * Showing wakes the node before it restarts the animator; hiding only triggers the closing, and
 * leaves the node active until `Deactive`.
 */
#include "gameplay/enemies/bosses/dragons/LavaGround.h"

#include "engine/animation/Animator.h"
#include "engine/content/Schema.h"

void LavaGround::Describe(Schema<LavaGround>& schema) {
    schema.Required("anim", &LavaGround::anim).Operation("Deactive", &LavaGround::Deactive);
}

void LavaGround::Show() {
    node->SetActive(true);
    anim->Restart();
}

void LavaGround::Hide() {
    anim->SetTrigger("Close");
}
