/*
 * Hovers at the sight of a hero and picks its attack by distance, a shot from afar or a blow up
 * close. Both show the attack through ShowAttack, but a blow also goes to the base class's
 * BeginAttack, while the arrow leaves when the rig raises its cue. The one arrow is reused, so a
 * new shot waits until it is inactive.
 */
#include "gameplay/enemies/attackers/Monster22_Arrow.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "gameplay/enemies/projectiles/Spike.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float MELEE_RANGE = 0.5f;
constexpr float PAUSE_AFTER_BLOW = 1;

}  // namespace

void Monster22_Arrow::Describe(Schema<Monster22_Arrow>& schema) {
    schema.Extends<Monster>()
        .Required("arrow", &Monster22_Arrow::arrow)
        .Field("force", &Monster22_Arrow::force)
        .Field("throwTimer", &Monster22_Arrow::throwTimer)
        .Field("shootSFX", &Monster22_Arrow::shootSFX);
}

void Monster22_Arrow::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireKillPoint();
    RequireFallingDeath();
    anim->RequireEvents(attackAnim, {Aim::SHOOT_EVENT});
}

void Monster22_Arrow::Init() {
    // With the ground in the mask as well, terrain can block the view of the hero.
    killLayer = LayerMask::Of({"Hero", "Ground"});
    SetFree(*arrow->node);
    Listen(anim->onEvent, &Monster22_Arrow::OnRigEvent);
}

void Monster22_Arrow::OnFrame() {
    if (!CanAct()) return;
    if (const std::optional<float> distance = aim.Look(killLayer)) Engage(*distance);
    Monster::OnFrame();
}

void Monster22_Arrow::Engage(float distance) {
    Halt();
    // A hero at exactly 0.5 is shot at; one at 0.49 is struck.
    if (distance >= MELEE_RANGE) {
        // Leaves before the pause is set, so an arrow still in flight does not cost a further
        // `throwTimer` of waiting.
        if (arrow->IsActive()) return;
        aim.Pause(throwTimer);
        ShowAttack();
    } else if (!aim.Target()->isDead) {
        last = Time::Now();
        aim.Pause(PAUSE_AFTER_BLOW);
        ShowAttack();
        BeginAttack(*aim.Target());
    }
}

void Monster22_Arrow::OnRigEvent(std::string_view event) {
    if (!aim.IsCue(event)) return;
    Play(shootSFX);
    // The kill point doubles as the place where the arrow starts, one reason why OnLoad requires
    // it.
    aim.Shoot(*arrow, *killPosTransform, force);
}

void Monster22_Arrow::Die(std::string_view) {
    DieFalling(/*mayHoldMoreCoins=*/true);
}
