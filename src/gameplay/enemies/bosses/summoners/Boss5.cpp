/*
 * She goes up and down on a thread, one leg at a time. MoveOn permits a leg, BeginMove starts it
 * in the direction that isGrounded decides, and EndMove withdraws the permission. A drop ends in
 * DoAttack. A climb ends at the ceiling with DoDropDown or, in the Spiders phase, above
 * HIDING_HEIGHT, where she calls her brood and spits webs until it is gone. OnStep applies the
 * velocity and keeps the lower end of the thread on her.
 */
#include "gameplay/enemies/bosses/summoners/Boss5.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/lines/LineRenderer.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/BoxCollider.h"
#include "framework/pool/Spawner.h"
#include "gameplay/enemies/bosses/summoners/SpiderWebBall.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float CLIMB_SPEED = 4.5f;
constexpr float DROP_SPEED = 6.5f;
constexpr float CEILING_RANGE = 0.5f;
constexpr float LONGEST_THREAD = 90;
constexpr float FARTHEST_DROP = 6.5f;
constexpr float BITE_DELAY = 0.3f;
constexpr float REST_TIME = 3;
constexpr int HITS_TO_ANGER = 8;

constexpr float HIDING_HEIGHT = 12.3f;
constexpr int BROOD_SIZE = 6;
constexpr float BROOD_HEIGHT = 17;
constexpr float FARTHEST_SPIDER = 6;
constexpr Vec2 MOUTH{0, 0.7f};
constexpr float WEB_TICK = 0.2f;
constexpr int TICKS_TO_FIRST_WEB = 6;
constexpr int TICKS_BETWEEN_WEBS = 11;

constexpr float FALL_GRAVITY = 2;
constexpr float LANDING_RADIUS = 0.25f;

}  // namespace

void Boss5::Describe(Schema<Boss5>& schema) {
    schema.Extends<SummoningBoss>()
        .Required("line", &Boss5::line)
        .Required("webBall", &Boss5::webBall)
        .Field("webOffset", &Boss5::webOffset)
        .Field("groundRange", &Boss5::groundRange)
        .Field("ceilingCheckDirection", &Boss5::ceilingCheckDirection)
        .Field("shootSFX", &Boss5::shootSFX);
}

void Boss5::OnLoad() {
    SummoningBoss::OnLoad();
    bc2d = node->Get<BoxCollider>();
    Require(bc2d, "she needs a BoxCollider");
    Require(ceilingCheckTransform, R"(she needs a "ceilingCheckTransform")");
    RequireGroundProbe();
    anim->RequireClips({"fight", "up", "down", "shoot", "die1", "die2"});
}

void Boss5::SetUp() {
    SummoningBoss::SetUp();
    // She stays put until DoReady sets canMove at the end of her entrance.
    EndMove();
    // Both points must exist before SetWebPoint writes the first and OnStep the last.
    line->points.assign(2, GetPos() + webOffset);
}

void Boss5::Init() {
    SummoningBoss::Init();
    SetWebPoint();
    Start(DoReady());
}

Routine Boss5::DoReady() {
    co_await Seconds(0.5f);
    Play(attackSFX);
    anim->PlayThenLoop(BODY, "fight", idleAnim);
    co_await Seconds(1.5f);
    canMove = true;
}

void Boss5::SetWebPoint() {
    const Vec2 from = ceilingCheckTransform->Position();
    line->points.front() = Physics::Raycast(from, ceilingCheckDirection, LONGEST_THREAD, groundLayer).point;
}

// Up and down

void Boss5::OnStep() {
    if (isDead) return;
    line->points.back() = GetPos() + webOffset;
    // With canMove false this no longer sets the body's velocity, which is why IsTop clears it
    // directly.
    if (canMove) rb2d->velocity = velocity;
}

void Boss5::OnFrame() {
    if (!active || isDead || !canMove) return;
    if (!isMoving) return BeginMove();

    if (!isGrounded) {
        if (IsGrounded()) Attack();
    } else if (attackType == Phase::Biting) {
        // The phase is read on every frame of a climb, so a hit on the way up can still change
        // where that climb ends.
        if (IsTop()) Start(DoDropDown());
    } else if (GetPos().y > HIDING_HEIGHT) {
        // DoReleaseMonster switches the collider on again before she drops, and Die does so in
        // case she is killed up here.
        bc2d->SetEnabled(false);
        rb2d->velocity = velocity = {};
        anim->Loop(BODY, idleAnim);
        ReleaseMonster();
    }
}

void Boss5::BeginMove() {
    isMoving = true;
    StartAudio();
    anim->Loop(BODY, isGrounded ? "up" : "down");
    // The same flag picks clip and direction: 4.5 up from the ground, 6.5 down from above.
    velocity.y = isGrounded ? CLIMB_SPEED : -DROP_SPEED;
}

void Boss5::EndMove() {
    canMove = false;
    if (audio) audio->Stop();
}

void Boss5::MoveOn() {
    isMoving = false;
    canMove = true;
}

bool Boss5::IsTop() {
    if (!Physics::Raycast(ceilingCheckTransform->Position(), ceilingCheckDirection, CEILING_RANGE, groundLayer))
        return false;
    EndMove();
    rb2d->velocity = {};
    // Cleared at the ceiling so that the next BeginMove is a drop.
    isGrounded = false;
    return true;
}

bool Boss5::IsGrounded() {
    // The ray is cast only during a drop. While she climbs, the flag is still true and is returned
    // as it is, though she has left the ground.
    if (!isGrounded &&
        Physics::Raycast(groundCheckTransform->Position(), groundCheckDirection, groundRange, groundLayer)) {
        EndMove();
        isGrounded = true;
    }
    return isGrounded;
}

Routine Boss5::DoDropDown() {
    co_await Seconds(Random().Range(0.5f, 1.5f));
    const float x = pc->GetPos().x + Random().Range(-1.0f, 1.0f);
    // She shifts sideways before dropping: a hero at 8 with an offset of -0.5 gives 7.5, which is
    // clamped to 6.5. Both ends of the thread have to follow, hence the two steps after this one.
    node->SetPosition({Clamp(x, -FARTHEST_DROP, FARTHEST_DROP), GetPos().y});
    line->points.back() = GetPos() + webOffset;
    SetWebPoint();
    MoveOn();
}

// One screech: two at the same moment are one at twice the strength, which the mix cannot hold.
Routine Boss5::DoAttack() {
    Play(angrySFX);
    anim->ClearTracks();
    anim->PlayThenLoop(BODY, attackAnim, idleAnim);
    rb2d->velocity = velocity;
    FaceHero();
    isAttacking = true;
    co_await Seconds(BITE_DELAY);
    CheckAttack();
    // The landing has cleared canMove, so she rests here until MoveOn lets her climb.
    co_await Seconds(REST_TIME);
    isAttacking = false;
    MoveOn();
}

// The brood

bool Boss5::ReleaseMonster() {
    Log::Info("ReleaseMonster");
    Start(DoReleaseMonster());
    return true;
}

Routine Boss5::DoReleaseMonster() {
    EndMove();
    Play(angrySFX);
    FaceHero();
    co_await Seconds(0.2f);

    // HasMinions looks through this list, so it must hold this brood alone when SpitWebs starts.
    newList.clear();
    for (int spider = 0; spider < BROOD_SIZE; ++spider) {
        // The first spider comes down over the hero and the others at random. The clamp applies to
        // both: 6.8 becomes 6.
        const float x = spider == 0 ? pc->GetPos().x : Random().Range(-7.0f, 7.0f);
        newList.emplace_back(Spawner::Instance->Get(Spawner::SPIDER).Get<Monster>());
        Summon(*newList.back(), {Clamp(x, -FARTHEST_SPIDER, FARTHEST_SPIDER), BROOD_HEIGHT});
        co_await Seconds(Random().Range(0.0f, 0.4f));
    }
    co_await SpitWebs();

    bc2d->SetEnabled(true);
    // She is still high up, and this makes the next leg a drop; it must be set before MoveOn.
    isGrounded = false;
    MoveOn();
}

/// For as long as any of the brood is in play.
Routine Boss5::SpitWebs() {
    const Vec2 mouth = GetPos() + MOUTH;
    int ticksToWeb = TICKS_TO_FIRST_WEB;
    bool hadMinions = false;
    do {
        hadMinions = HasMinions();
        if (ticksToWeb == 0 && !webBall->node->IsActive()) {
            anim->PlayThenLoop(BODY, "shoot", idleAnim);
            Play(shootSFX);
            FaceHero();
            webBall->Launch(mouth, AimPoint() - mouth);
        }
        // The count falls from 6 to 0 in six ticks, so the first web comes after about 1.2 s. It
        // then restarts at 10, which puts 11 ticks, about 2.2 s, between webs. If the ball is
        // still in flight at 0, that turn lapses and the count restarts all the same.
        ticksToWeb = (ticksToWeb == 0 ? TICKS_BETWEEN_WEBS : ticksToWeb) - 1;
        co_await Seconds(WEB_TICK);
    } while (hadMinions);
}

// Damage

void Boss5::Flinch() {
    attackType = IsDownTo(50) ? Phase::Spiders : Phase::Biting;
}

void Boss5::OnHurt(Vec2 from) {
    SummoningBoss::OnHurt(from);
    if (hitCount < HITS_TO_ANGER) return;
    Play(angrySFX);
    canMove = true;
    hitCount = 0;
}

void Boss5::Die(std::string_view /*animName*/) {
    if (!Collapse()) return;
    EndMove();
    // Death can find her hidden with the collider off, and the falling body needs it.
    bc2d->SetEnabled(true);
    rb2d->gravityScale = FALL_GRAVITY;
    line->SetEnabled(false);
    // Must follow Collapse, which stops the routines and would end this one too.
    Start(DoDie());
}

Routine Boss5::DoDie() {
    anim->Loop(OVERLAY, "die1");
    // The first clip loops for as long as the fall lasts, until ground lies within 0.25 of her
    // position.
    co_await Until([this] { return Physics::OverlapCircle(GetPos(), LANDING_RADIUS, groundLayer) != nullptr; });
    anim->Play(OVERLAY, "die2");
}
