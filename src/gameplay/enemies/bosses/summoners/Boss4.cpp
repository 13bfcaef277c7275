/*
 * He alternates between marching and standing routines, with OnFrame as the link. March sets
 * checkMove, OnFrame then steers toward destination.x, and on arrival it clears the flag and
 * starts a summoning or a charge. Both routines end by calling March again. Flinch picks the phase
 * from the remaining HP, and events in the swing clip time the sounds, the strikes and the end of
 * each swing.
 */
#include "gameplay/enemies/bosses/summoners/Boss4.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "framework/audio/SoundPrefab.h"
#include "gameplay/hero/PlayerController.h"

namespace {

/// The rig's track for his hurt clips, which lie over his swings.
constexpr int HURT = 2;
constexpr float HURT_TIME = 0.3f;
constexpr int FALLEN_ORDER = -10;

constexpr float MINION_X = 7.5f;
constexpr float POST_X = 6;
constexpr float POST_MARGIN = 2;
constexpr float LATER_SPEED = 2.5f;
constexpr float GUARD_TURN = 0.4f;
constexpr float GUARD_RANGE = 2;
constexpr float SHOVE_REACH = 3;
constexpr Vec2 SHOVE{30, 4};

constexpr float CHARGE_RANGE = 4;
constexpr float CHARGE_SPEED = 1.5f;
constexpr int SWINGS = 4;
constexpr float SWING_VOLUME = 0.7f;

}  // namespace

void Boss4::Describe(Schema<Boss4>& schema) {
    schema.Extends<SummoningBoss>()
        .Field("speed", &Boss4::speed)
        .Field("monsters", &Boss4::monsters)
        .Field("clones", &Boss4::clones)
        .Field("attackAnims", &Boss4::attackAnims)
        .Field("swingSFXs", &Boss4::swingSFXs);
}

void Boss4::OnLoad() {
    SummoningBoss::OnLoad();
    RequirePushProbe();
    // The front of this list is read just below and again for each swing, so it must not be empty.
    Require(!attackAnims.empty(), "he needs a swing in attackAnims");
    anim->RequireClips({"fight", "fight2", "attack2", "beattaked2", attackAnims.front()});
    // DoAttack waits for "AttackEnd" after each swing; a clip without it would hold him in the
    // first swing.
    anim->RequireEvents(attackAnims.front(), {"start", "attack", "AttackEnd"});
}

void Boss4::Init() {
    SummoningBoss::Init();
    pushLayer = LayerMask::Of({"Ground", "Static"});
    Listen(anim->onEvent, &Boss4::AnimationState_Event);
    canMove = false;
    if (!ReleaseMonster()) March();
}

Routine Boss4::DoReady() {
    anim->PlayThenLoop(BODY, "fight", idleAnim);
    co_await Seconds(1);
    destination.x = 0;
    canMove = true;
}

// Marching

void Boss4::March() {
    checkMove = canMove = true;
    isMoving = false;
}

void Boss4::OnFrame() {
    if (isDead || !checkMove || isTakingDamage) return;
    const bool isChasing = attackType == Phase::Charging;
    if (isChasing) destination.x = pc->GetPos().x;

    const float way = destination.x - GetPos().x;
    // At a post he stops within 2 units, so a march to x = 6 from the left ends just past x = 4.
    // In a chase he stops within 4 units of the hero.
    if (std::abs(way) < (isChasing ? CHARGE_RANGE : POST_MARGIN)) {
        // Cleared before anything starts, or the next frame would arrive again and start a second
        // routine.
        checkMove = false;
        rb2d->velocity = {};
        if (isChasing || !ReleaseMonster()) Attack();
    } else {
        velocity.x = Sign(way) * speed;
        rb2d->velocity = {velocity.x, 0};
        SetFacing();
    }
}

void Boss4::SetIdle() {
    Log::Info("YOIDLE");
    canMove = false;
    anim->Loop(BODY, idleAnim);
}

bool Boss4::IsPushing() {
    return isPushing = FindAhead() != nullptr;
}

// Summoning

bool Boss4::ReleaseMonster() {
    const auto isFree = [](const Monster* minion) { return !minion->node->IsActive(); };
    // Two free minions are enough even when maxMonster is 4; CallMinions then calls just those
    // two.
    if (std::ranges::count_if(monsters, isFree) < 2) return false;
    Start(DoReleaseMonster());
    return true;
}

Routine Boss4::DoReleaseMonster() {
    StopWalking();
    isAttacking = true;
    Play(angrySFX);
    FaceHero();
    co_await Seconds(0.2f);
    anim->ClearTracks();
    anim->PlayThenLoop(BODY, "fight", idleAnim);
    co_await Seconds(1);
    isAttacking = false;

    co_await CallMinions();
    co_await Guard();
    speed = LATER_SPEED;
    // The next post is on the other side: from x = 3 he marches to -6.
    destination.x = GetPos().x > 0 ? -POST_X : POST_X;
    March();
}

/// A pair a second, one on each side.
Routine Boss4::CallMinions() {
    // The shuffle works on a copy, so monsters keeps its order. The copy also holds minions still
    // alive from an earlier call, and HasMinions counts those too.
    newList = monsters;
    const int size = static_cast<int>(newList.size());
    for (int i = 0; i < size; ++i) std::swap(newList[i], newList[Random().Range(i, size)]);

    int toCall = maxMonster;
    for (Monster* minion : newList) {
        if (toCall == 0) break;
        if (minion->node->IsActive()) continue;
        // With toCall at 2 the first minion sees an even number and appears at x = 7.5 without a
        // pause. The second sees 1, appears at -7.5 and is followed by the one-second wait.
        const bool completesPair = toCall-- % 2 == 1;
        Summon(*minion, {completesPair ? -MINION_X : MINION_X, GetPos().y});
        co_await Seconds(completesPair ? 1 : 0);
    }
}

Routine Boss4::Guard() {
    bool hadMinions = false;
    do {
        // Sampled before the shove and the wait, so one more turn passes after the last minion is
        // gone. A change to the charging phase ends the guard even with minions alive.
        hadMinions = HasMinions();
        if (Distance(pc->GetPos(), GetPos()) < GUARD_RANGE) co_await Shove();
        co_await Seconds(GUARD_TURN);
    } while (hadMinions && attackType == Phase::Summoning);
}

Routine Boss4::Shove() {
    FaceHero();
    anim->PlayOverlay(OVERLAY, "attack2");
    co_await Seconds(0.1f);
    Shake(0.2f, 0.15f);
    // The reach of 3 exceeds the trigger range of 2, so a hero who steps back during the short
    // delay can still be thrown.
    ThrowHero(SHOVE, SHOVE_REACH);
}

// Charging

Routine Boss4::DoAttack() {
    Play(angrySFX);
    StopWalking();
    anim->ClearTracks();
    anim->Play(BODY, "fight2");
    velocity.x = 0;
    rb2d->velocity = {};
    FaceHero();
    // Fixed before the wind-up clip, so he charges the way he faced then, even if the hero has
    // passed him since.
    const float direction = Facing();
    co_await Seconds(anim->Duration("fight2"));

    isMoving = false;
    canMove = isAttacking = true;
    velocity.x = direction * CHARGE_SPEED;
    SetFacing();
    Play(angrySFX);
    for (int swing = 0; swing < SWINGS; ++swing) {
        anim->PlayOverlay(OVERLAY, attackAnims.front(), 0.1f);
        // Without this reset, the flag left by the previous swing would end the wait at once.
        attack = false;
        co_await Until([this] { return attack; });
    }

    isAttacking = false;
    // He runs on for at most a second after the last swing, less if something is ahead.
    for (float runOut = 1; runOut > 0 && !IsPushing(); runOut -= Time::Delta()) co_await NextFrame();
    SetIdle();
    co_await Seconds(1);
    March();
}

void Boss4::AnimationState_Event(std::string_view event) {
    if (event == "start") Play(RandomClip(swingSFXs), SWING_VOLUME);
    if (event == "attack") CheckAttack();
    if (event == "AttackEnd") attack = true;
}

// Damage

void Boss4::Flinch() {
    SummoningBoss::Flinch();
    isTakingDamage = true;
    // A second hit restarts the delay instead of letting the first call end it early: hits at 0
    // and 0.2 s keep OnFrame from steering him until 0.5 s.
    CancelCall(&Boss4::ResetDamage);
    CallLater(&Boss4::ResetDamage, HURT_TIME);

    // With 100 maxHP he charges from 70 down to 41 and from 10 down. He summons two at a time
    // above 70, and four from 40 down to 11.
    const bool charges = IsDownTo(10) || (IsDownTo(70) && !IsDownTo(40));
    attackType = charges ? Phase::Charging : Phase::Summoning;
    if (!charges) maxMonster = IsDownTo(40) ? 4 : 2;
}

void Boss4::OnHurt(Vec2 from) {
    ShowHitSpark(from);
    ShowHurt(HURT, isAttacking ? "beattaked2" : std::string_view(hurtAnim));
}

void Boss4::Die(std::string_view /*animName*/) {
    // Collapse stops the routines, so an interrupted summoning or charge can no longer reach its
    // closing March.
    if (!Collapse()) return;
    anim->ClearTracks();
    anim->Play(BODY, dieAnim);
    anim->order = FALLEN_ORDER;
    Log::Error("DIE BOSSS");
}
