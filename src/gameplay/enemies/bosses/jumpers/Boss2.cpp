/*
 * Runs two sequences: the acid volley, which a hit breaks off, and the death, which doesn't end
 * the fight. `Die` starts `DoDie`, which lifts him to the middle, hides his body, releases the
 * clones and then waits for both to die. From the rise until just after the split, `isFollow` is
 * off and `KeepInView` steers the camera to him.
 */
#include "gameplay/enemies/bosses/jumpers/Boss2.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "framework/camera/CameraShake.h"
#include "gameplay/enemies/bosses/jumpers/AcidBall.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

constexpr float SPIT_INTERVAL = 0.2f;
constexpr float RISE_HEIGHT = 3.3f;
constexpr float RISE_TIME = 2;
constexpr float RISE_MARGIN = 0.05f;
constexpr float RISE_ZOOM = 2;
constexpr Vec2 VIEW_OFFSET{0, 1.5f};
/// A hero this near to the middle would have the clones fall on it, and is put aside.
constexpr float SPLIT_CLEARANCE = 2;
constexpr Vec2 SAFE_SPOT{-5, -4.4f};

}  // namespace

void Boss2::Describe(Schema<Boss2>& schema) {
    schema.Extends<JumpingBoss>()
        .Required("acidBalls", &Boss2::acidBalls)
        .Required("shootPos", &Boss2::shootPos)
        .Required("clones", &Boss2::clones)
        .Required("glowPS", &Boss2::glowPS)
        .Required("glowPS2", &Boss2::glowPS2)
        .Field("throwSFX", &Boss2::throwSFX)
        .Field("spitSFX", &Boss2::spitSFX)
        .Field("splitSFX", &Boss2::splitSFX)
        .Field("flySFX", &Boss2::flySFX)
        .Field("rumbleSFX", &Boss2::rumbleSFX)
        .Field("transformSFX", &Boss2::transformSFX);
}

void Boss2::OnLoad() {
    JumpingBoss::OnLoad();
    // `DoDie` waits for these two, and one clone listed twice would end the fight with a single
    // death.
    Require(clones.size() >= 2 && clones[0] != clones[1], "it needs two clones");
    anim->RequireClips({"attack", "attack2", "attack3", "separate", "separate_idle"});
}

void Boss2::Flinch() {
    JumpingBoss::Flinch();
    // The balls already in the air still come down, since each runs on its own timer; the rest
    // aren't spat.
    StopAllRoutines();
}

void Boss2::ThrowAxe() {
    jumpTimer = axeTimer = NEVER;
    Log::Info("THROWAXE");
    Start(DoThrowAcid());
}

Routine Boss2::DoThrowAcid() {
    TakeAim("attack");
    co_await Seconds(WIND_UP_TIME);
    // He may have left the ground or died during the wind-up, and then nothing is spat.
    if (isAirborne || isDead) co_return;

    Play(throwSFX);
    for (AcidBall* ball : acidBalls) {
        anim->Play(BODY, "attack2");
        ball->Launch(shootPos->Position());
        Play(spitSFX);
        co_await Seconds(SPIT_INTERVAL);
    }
    anim->Queue(BODY, "attack3");
    anim->QueueLoop(BODY, idleAnim);
    co_await DoMoveOn();
}

// The split

void Boss2::Die(std::string_view /*animName*/) {
    if (!BeginDeath()) return;
    anim->PlayThenLoop(BODY, "separate", "separate_idle");
    Start(DoDie());
}

Routine Boss2::DoDie() {
    co_await Seconds(0.8f);
    PlayerManager::Instance->isFollow = false;
    co_await DoRise();
    Shake(0.15f, 1);
    co_await KeepInViewFor(1);
    Split();
    co_await KeepInViewFor(0.7f);
    // Following resumes only now, so that the hero's movements don't pull the view away from the
    // split.
    PlayerManager::Instance->isFollow = true;
    CameraShake::Instance->ZoomOut();

    do {
        co_await Seconds(1);
    } while (!clones[0]->isDead || !clones[1]->isDead);
    // `Split` hid only the rig's node; his own stays active until both halves are dead.
    node->SetActive(false);
    EndFight();
}

Routine Boss2::DoRise() {
    Play(flySFX);
    Play(rumbleSFX);
    glowPS->Play();
    CameraShake::Instance->Zoom(CameraShake::Instance->GetCurrentSize() + RISE_ZOOM);
    Shake(0.1f, 4);

    // Killed in a jump, he would otherwise keep that speed for good.
    rb2d->Halt();
    // Kinematic, so that gravity doesn't pull against the rise.
    rb2d->type = BodyType::Kinematic;
    const Vec2 goal{0, GetPos().y + RISE_HEIGHT};
    // The speed follows from the distance, so the rise takes about two seconds from anywhere: from
    // x 4 it is 5.2 units to the goal, at 2.6 a second.
    const float speed = Distance(GetPos(), goal) / RISE_TIME;
    while (Distance(GetPos(), goal) > RISE_MARGIN) {
        KeepInView();
        rb2d->MovePosition(MoveTowards(GetPos(), goal, speed * Time::STEP));
        // One move for each physics step, to match the `Time::STEP` in its length.
        co_await NextStep();
    }
}

void Boss2::Split() {
    Shake(0.3f, 0.15f);
    anim->node->SetActive(false);
    glowPS2->Play();
    glowPS->Stop();
    Deactive();
    if (audio) audio->Stop();
    Play(transformSFX);
    // At x 1.9 the hero is moved; at 2 he stays.
    if (std::abs(pc->GetPos().x) < SPLIT_CLEARANCE) pc->node->SetPosition(SAFE_SPOT);
}

void Boss2::Deactive() {
    Play(splitSFX);
    Release(clones);
}

void Boss2::KeepInView() const {
    CameraShake::Instance->MoveToValidPoint(GetPos() + VIEW_OFFSET);
}

Routine Boss2::KeepInViewFor(float seconds) {
    for (; seconds > 0; seconds -= Time::Delta()) {
        KeepInView();
        co_await NextFrame();
    }
}
