/*
 * Hooks the hero onto a body tagged "Grab" that its sensor meets, unless it is dead or already
 * hanging.
 */
#include "gameplay/hero/GrabPos.h"

#include "engine/physics/Collider.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/level/travel/ZiplineHook.h"

void GrabPos::OnLoad() {
    pc = node->GetInParents<PlayerController>();
    Require(pc != nullptr, "it is not part of a hero");
}

void GrabPos::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Grab") || !other.AttachedBody() || pc->isDead || pc->IsHanging()) return;
    pc->Grab(*other.AttachedBody());
    // Asked again after `Grab`, so that the zipline starts only if the hero really hangs.
    if (auto* grip = other.node->Get<ZiplineHook>(); grip && pc->IsHanging()) grip->ActiveZipline(*pc);
}
