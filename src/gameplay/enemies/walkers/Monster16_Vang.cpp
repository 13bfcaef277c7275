/*
 * A hit first turns the monster away from the blow and sets it walking, and only then goes to the
 * base class as damage.
 */
#include "gameplay/enemies/walkers/Monster16_Vang.h"

#include "engine/animation/Rig.h"

void Monster16_Vang::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireGroundProbe();
}

void Monster16_Vang::TakeDamage(Vec2 from, Vec2 force, int damage) {
    if (isDead || IsInvincible()) return;
    velocity.x = -SideOf(from);
    SetFacing();
    idleTimer = 0;
    isMoving = true;
    anim->Loop(BODY, walkAnim);
    Monster::TakeDamage(from, force, damage);
}

void Monster16_Vang::Die(std::string_view) {
    // When this is false, no key drops and no kill is counted.
    if (!BeginDeath()) return;
    anim->Play(OVERLAY, dieAnim);
    DropKey();
    PlayCoinSound();
    CountKill();
    TellTutorial();
}
