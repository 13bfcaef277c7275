/*
 * Repeats one cycle on the spot: `shootTimer` runs out, a volley is fired, and the volley sets the
 * timer again at its end. Below half HP, the ground fire runs beside the volley as a routine of
 * its own.
 */
#include "gameplay/enemies/bosses/dragons/Boss3Ver2.h"

#include "engine/animation/Rig.h"
#include "framework/pool/Spawner.h"
#include "gameplay/enemies/bosses/dragons/FireGround.h"
#include "gameplay/enemies/bosses/dragons/LavaGround.h"
#include "gameplay/enemies/projectiles/Fireball.h"

namespace {

constexpr float FIRST_VOLLEY = 1.5f;
constexpr int SHOTS = 4;

}  // namespace

void Boss3Ver2::Init() {
    DragonBoss::Init();
    StopWalking();
    FaceHero();
    shootTimer = FIRST_VOLLEY;
}

void Boss3Ver2::OnFrame() {
    if (isDead) return;
    IsGrounded();
    if (!RunsOut(shootTimer)) return;
    // Multiplying by 0.5 keeps the fraction: of 25 HP, 12 is already below 12.5.
    if (maxHP * 0.5 > hp) GroundFire();
    ShootFireball();
}

void Boss3Ver2::OnTakeOff() {
    anim->Loop(BODY, "air");
}

void Boss3Ver2::OnLanding(Vec2 groundPoint) {
    anim->PlayThenLoop(BODY, "falldown", idleAnim);
    ShowLanding(EffectType::BossFire, groundPoint);
}

Routine Boss3Ver2::DoShootFireball() {
    if (!BeginVolley()) co_return;
    for (int shot = 1; shot <= SHOTS; ++shot) {
        FaceHero();
        co_await DrawBreath();
        Spit(*Spawner::Instance->Get(Spawner::FIREBALL).Get<Fireball>());
        co_await Seconds(shot < SHOTS ? 0.4f : 0.8f);
    }
    co_await Choke(4);
    anim->Loop(BODY, idleAnim);
    shootTimer = 1;
}

Routine Boss3Ver2::DoGroundFire() {
    FireGround& column = *fireGrounds.front();
    lavaGround->Show();
    co_await Seconds(LAVA_LEAD);
    if (!isDead) column.Launch(false);
    co_await Seconds(4);
    // By now the column has smoked for 2 seconds and burnt for about 2 of its 2 to 3, so it goes
    // out before the lava closes a second later.
    column.Hide();
    co_await Seconds(1);
    lavaGround->Hide();
}
