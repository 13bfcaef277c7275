/*
 * Carries a live bomb at a hero and dies in its blast. SetUp detaches the bomb, and from then on
 * each physics step puts it back at `grip` until it is knocked loose or goes inactive. The chase
 * decides when to attack; DoAttack then waits out the fuse, sets off the bomb, strikes the hero
 * and ends in Die.
 */
#include "gameplay/enemies/attackers/Monster10_Bomber.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "gameplay/enemies/projectiles/Bomb.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float FUSE_TIME = 0.5f;

}  // namespace

void Monster10_Bomber::Describe(Schema<Monster10_Bomber>& schema) {
    schema.Extends<Monster>()
        .Field("lookRange", &Monster10_Bomber::lookRange)
        .Required("killLayer", &Monster10_Bomber::killLayer)
        .Required("bomb", &Monster10_Bomber::bomb)
        .Required("bombLook", &Monster10_Bomber::bombLook)
        .Operation("ResetMove", &Monster10_Bomber::ResetMove);
}

void Monster10_Bomber::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireGroundProbe();
    RequireKillPoint();
    anim->RequireClips({"run"});
    anim->RequireSkins({"unarmed"});
}

void Monster10_Bomber::OnEnable() {
    Monster::OnEnable();
    chase.Forget();
}

void Monster10_Bomber::SetUp() {
    Monster::SetUp();
    // Read before the bomb is set free, since CarryBomb maps this offset through the monster's own
    // transform.
    grip = bomb->node->LocalPosition();
    SetFree(*bomb->node);
}

void Monster10_Bomber::OnStep() {
    Monster::OnStep();
    if (grip) CarryBomb();
}

/// A carried bomb is weightless. The sword gives it weight when it knocks it away.
void Monster10_Bomber::CarryBomb() {
    if (bomb->IsActive() && bomb->rb2d->gravityScale == 0) {
        bomb->node->SetPosition(node->Transform().Point(*grip));
        bomb->rb2d->velocity = rb2d->velocity;
        return;
    }
    // Clearing the grip makes this a one-way change: OnStep stops calling, so the lines below run
    // once per SetUp.
    grip.reset();
    bombLook->SetActive(true);
    anim->SetSkin("unarmed");
    if (audio) audio->Stop();
}

Routine Monster10_Bomber::DoAttack(Ref<PlayerController> pc) {
    WindUp(*pc);
    co_await Seconds(FUSE_TIME);
    // Killed during the fuse, it has already gone through Die, which set off the bomb without
    // range, so the hero is not struck.
    if (isDead) co_return;
    bomb->ExplodeImmediately();
    // The hero may have gone during the wait, hence the second look at the reference.
    if (pc) pc->Strike(*node);
    isAttacking = false;
    Die("die");
}

void Monster10_Bomber::Die(std::string_view animName) {
    if (isDead) return;
    bomb->ExplodeImmediately_NoRange();
    Monster::Die(animName);
}
