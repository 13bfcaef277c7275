/*
 * Supplies the steps from which each dragon builds its own volley: `BeginVolley` once,
 * `DrawBreath` and `Spit` for each ball, then `Choke`. The volley runs as `action`, so starting
 * another or dying cuts it off at whatever step it has reached.
 */
#include "gameplay/enemies/bosses/dragons/DragonBoss.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "gameplay/enemies/bosses/dragons/FireGround.h"
#include "gameplay/enemies/bosses/dragons/LavaGround.h"
#include "gameplay/enemies/projectiles/Fireball.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float BREATH_TIME = 0.64f;
constexpr float SPIT_FORCE = 9;

}  // namespace

void DragonBoss::Describe(Schema<DragonBoss>& schema) {
    schema.Extends<Boss>()
        .Required("fireGrounds", &DragonBoss::fireGrounds)
        .Required("lavaGround", &DragonBoss::lavaGround)
        .Required("shootPos", &DragonBoss::shootPos)
        .Field("throwSFX", &DragonBoss::throwSFX)
        .Field("spitSFX", &DragonBoss::spitSFX)
        .Field("chokeSFX", &DragonBoss::chokeSFX)
        .Field("fireSFX", &DragonBoss::fireSFX);
}

void DragonBoss::OnLoad() {
    Boss::OnLoad();
    anim->RequireClips({"attack", "attack2", "choke", "air", "falldown"});
}

void DragonBoss::Die(std::string_view animName) {
    // Stopped first, or a volley or stun under way could go on to play its clips over the death.
    Stop(action);
    Boss::Die(animName);
}

bool DragonBoss::BeginVolley() {
    canMove = false;
    velocity.x = 0;
    Play(angrySFX);
    FaceHero();
    if (isAirborne || isDead) return false;
    Play(throwSFX);
    return true;
}

Routine DragonBoss::DrawBreath() {
    anim->Play(BODY, "attack");
    anim->Queue(BODY, "attack2");
    co_await Seconds(BREATH_TIME);
}

void DragonBoss::Spit(Fireball& fireball) const {
    const Vec2 mouth = shootPos->Position();
    // Normalized, so a ball leaves with the same force of 9 whether the hero is near or far.
    fireball.Launch(mouth, (AimPoint() - mouth).Normalized() * SPIT_FORCE);
    Play(spitSFX);
    Play(fireSFX);
}

Routine DragonBoss::Choke(int seconds) {
    anim->Loop(BODY, "choke");
    // One cough a second: `Choke(3)` plays the sound at 0, 1 and 2 seconds, and returns at 3.
    for (int cough = 0; cough < seconds; ++cough) {
        Play(chokeSFX);
        co_await Seconds(1);
    }
}
