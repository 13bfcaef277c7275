/*
 * Flies its patrol through the base class and launches a single fireball from its own position on
 * a fixed timer, without looking for a hero. A touch attack and a drop share the overlay track, so
 * the later one takes over the picture.
 */
#include "gameplay/enemies/attackers/Monster13_Fire.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "gameplay/enemies/projectiles/Fireball.h"

namespace {

constexpr float OVERLAY_FADE = 0.1f;

}  // namespace

void Monster13_Fire::Describe(Schema<Monster13_Fire>& schema) {
    schema.Extends<Monster>()
        .Required("fireBall", &Monster13_Fire::fireBall)
        .Field("fireTime", &Monster13_Fire::fireTime);
}

void Monster13_Fire::OnLoad() {
    Monster::OnLoad();
    RequirePushProbe();
    RequireFallingDeath();
    anim->RequireClips({"drop"});
}

void Monster13_Fire::OnFrame() {
    Monster::OnFrame();
    if (isDead) return;
    // The timer starts at 0, so the first fireball falls on the first frame, and later ones follow
    // `fireTime` apart.
    throwTimer -= Time::Delta();
    if (throwTimer > 0) return;
    throwTimer = fireTime;
    anim->PlayOverlay(OVERLAY, "drop", OVERLAY_FADE);
    fireBall->Launch(GetPos());
}

void Monster13_Fire::ShowProbeAttack() {
    anim->PlayOverlay(OVERLAY, attackAnim, OVERLAY_FADE);
}

// The clip name is ignored, because this death is a fall; OnLoad checks for what it needs.
void Monster13_Fire::Die(std::string_view) {
    DieFalling(/*mayHoldMoreCoins=*/false);
}
