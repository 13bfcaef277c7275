/*
 * Counts the hits that get through and turns the monster about at every second one. A blow on the
 * shield goes to `Block`, which only plays a clip and leaves the count alone.
 */
#include "gameplay/enemies/walkers/Monster23_Khien.h"

#include "engine/animation/Rig.h"

namespace {

constexpr int HITS_TO_TURN = 2;

}  // namespace

void Monster23_Khien::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireGroundProbe();
    anim->RequireClips({"beattacked_front"});
}

void Monster23_Khien::Block() {
    anim->PlayThenLoop(BODY, "beattacked_front", isMoving ? walkAnim : idleAnim);
}

void Monster23_Khien::OnHit() {
    if (++hitCount < HITS_TO_TURN) return;
    hitCount = 0;
    SetFacing(-Facing());
    // It would walk on backwards, with its probes behind it.
    if (isMoving) SetIdle();
}
