/*
 * While `isEgg` is set, `OnFrame` keeps the base class's frame work from running and only measures
 * the distance to the hero. Closer than 2.3, `Hatch` clears the flag, and from the next frame on
 * the monster is run by the base class.
 */
#include "gameplay/enemies/walkers/Monster21_SmallBugEgg.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

constexpr float HATCH_DISTANCE = 2.3f;

}  // namespace

void Monster21_SmallBugEgg::Describe(Schema<Monster21_SmallBugEgg>& schema) {
    schema.Extends<Monster>().Field("breakSFX", &Monster21_SmallBugEgg::breakSFX);
}

void Monster21_SmallBugEgg::OnLoad() {
    Monster20_SmallBug::OnLoad();
    anim->RequireClips({"egg_idle", "egg_break"});
}

void Monster21_SmallBugEgg::Init() {
    Monster20_SmallBug::Init();
    // With no hero to measure against, the egg stays shut.
    if (PlayerManager::Instance) pc = PlayerManager::Instance->selectedPlayer;
    isEgg = true;
    canMove = false;
    anim->Loop(BODY, "egg_idle");
}

void Monster21_SmallBugEgg::OnFrame() {
    // An egg that has died is also left to the base class.
    if (!isEgg || isDead) return Monster::OnFrame();
    if (pc && Distance(pc->GetPos(), GetPos()) < HATCH_DISTANCE) Hatch();
}

void Monster21_SmallBugEgg::Hatch() {
    isEgg = isMoving = false;
    canMove = true;
    anim->PlayThenLoop(BODY, "egg_break", idleAnim);
    PlayOwn(breakSFX);
}
