/*
 * Dies in one of two ways, chosen by useDieEffect, and releases its clones when it is deactivated.
 */
#include "gameplay/enemies/flyers/Monster5.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"

namespace {

constexpr float SPLIT_DELAY = 0.05f;

}  // namespace

void Monster5::Describe(Schema<Monster5>& schema) {
    schema.Extends<Monster>().Field("clones", &Monster5::clones).Field("splitSFX", &Monster5::splitSFX);
}

void Monster5::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireNoKey();
}

void Monster5::Die(std::string_view) {
    if (!BeginDeath()) return;
    anim->Play(BODY, dieAnim);
    // Returning here keeps the burst apart from the other death, which sheds coins and schedules
    // the removal itself.
    if (useDieEffect) return CountKill(SPLIT_DELAY);
    ShedCoins();
    CallLater(&Monster::Deactive, REMOVAL_DELAY);
}

void Monster5::Deactive() {
    Monster::Deactive();
    Play(splitSFX);
    Release(clones);
}
