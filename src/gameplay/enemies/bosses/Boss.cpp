/*
 * Runs the shared course of a boss fight and leaves hooks for the single bosses. A hit passes
 * through TakeDamage to Flinch, then to OnHurt or, at zero health, to Defeat, Die and OnDefeated.
 * The ground probe compares its finding with the last one and raises OnTakeOff and OnLanding on a
 * change. Walking is armed by WalkTowardHero, carried out by Walk in physics steps, and ended by
 * StopWalking.
 */
#include "gameplay/enemies/bosses/Boss.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/enemies/bosses/BossHealthBar.h"
#include "gameplay/enemies/bosses/HeroReach.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "screens/level/hud/GameUI.h"

namespace {

constexpr float GROUND_PROBE_RADIUS = 0.15f;
constexpr float HURT_FADE = 0.05f;
constexpr Vec2 AIM_OFFSET{0, 0.5f};
constexpr Vec2 DEATH_IMPULSE{3, 1.5f};
constexpr float THEME_VOLUME = 0.32f;

BossHealthBar& Bar() {
    return *GameUI::Instance->bossHealthBar;
}

}  // namespace

void Boss::Describe(Schema<Boss>& schema) {
    schema.Extends<Monster>()
        .Required("portrait", &Boss::portrait)
        .Field("deadCallback", &Boss::deadCallback)
        .Field("angrySFX", &Boss::angrySFX);
}

void Boss::OnLoad() {
    Monster::OnLoad();
    // FindGround searches this layer alone; with no bits set the boss would never count as
    // grounded, and Walk would refuse to move it.
    Require(groundLayer.bits != 0, R"(a boss needs a "groundLayer")");
}

void Boss::Init() {
    hasOpened = true;
    pc = PlayerManager::Instance->selectedPlayer;
    Bar().SetUp(maxHP);
    Bar().SetPortrait(portrait);
}

// Damage

void Boss::TakeDamage(Vec2 from, Vec2 /*force*/, int damage) {
    if (isDead || !hasOpened) return;
    // Held at 0, so that 8 damage on 5 health meets the test for defeat below and the bar gets no
    // negative number.
    hp = std::max(hp - damage, 0);
    Bar().SetHP(hp, maxHP);
    Flinch();
    if (hp == 0) return Defeat(from);

    Play(hurtSFX);
    Shake(0.015f, 0.025f);
    ++hitCount;
    OnHurt(from);
}

void Boss::OnHurt(Vec2 /*from*/) {
    ShowHurt(OVERLAY, hurtAnim);
}

void Boss::ShowHurt(int track, std::string_view clip) const {
    anim->PlayOverlay(track, clip, HURT_FADE);
}

void Boss::Defeat(Vec2 from) {
    Play(dieSFX);
    Shake(0.1f, 0.05f);
    Die("die2");
    // The body is thrown away from the blow: one from the left gives {3, 1.5}, one from the right
    // or from the same x gives {-3, 1.5}.
    rb2d->AddImpulse({from.x < GetPos().x ? DEATH_IMPULSE.x : -DEATH_IMPULSE.x, DEATH_IMPULSE.y});
    Bar().Hide();
    OnDefeated();
}

void Boss::EndFight() const {
    deadCallback.Invoke();
    SoundManager::Instance->PlaySFX(SFX::victory);
    EffectManager::Instance->PlayFireWork();
    SoundManager::Instance->PlayMusic(SFX::theme, THEME_VOLUME);
}

// Landing

Collider* Boss::FindGround() const {
    return Physics::OverlapCircle(GetPos(), GROUND_PROBE_RADIUS, groundLayer);
}

// The hooks run before `isGrounded` is updated, so an override of OnLanding still reads false
// there and one of OnTakeOff still reads true.
bool Boss::IsGrounded() {
    const Collider* ground = FindGround();
    if (!ground && isGrounded) OnTakeOff();
    if (ground && !isGrounded) {
        isAirborne = false;
        rb2d->velocity.x = 0;
        OnLanding(ground->ClosestPoint(GetPos()));
    }
    return isGrounded = ground != nullptr;
}

void Boss::ShowLanding(EffectType effect, Vec2 groundPoint) const {
    EffectManager::Instance->Get(effect).Active(groundPoint);
    Play(landSFX);
    Shake(0.2f, 0.15f);
}

PlayerController* Boss::ThrowHero(Vec2 push, float reach) const {
    PlayerController* hero = FindHero(GetPos(), reach);
    if (hero) ThrowAway(*hero, GetPos(), push);
    return hero;
}

// Walking

void Boss::FaceHero() {
    SetFacing(SideOf(pc->GetPos()));
}

Vec2 Boss::AimPoint() const {
    return pc->GetPos() + AIM_OFFSET;
}

void Boss::WalkTowardHero() {
    // Cleared so that the next Walk starts the walk clip again and reports a new setting off.
    isMoving = false;
    canMove = true;
    velocity.x = SideOf(pc->GetPos());
    SetFacing();
}

bool Boss::Walk() {
    if (isDead || !canMove || !isGrounded) return false;
    rb2d->velocity = {velocity.x, 0};
    // A contact attack takes its speed away, and the walk must not hide that blow.
    if (isMoving || velocity.x == 0) return false;
    anim->Loop(BODY, walkAnim);
    return isMoving = true;
}

// Tests before it subtracts: a timer at 0.01 with a frame of 0.02 goes to -0.01 and answers false,
// and the next call answers true. Infinity less a frame is still infinity, so a timer at `NEVER`
// stays quiet until it is set again.
bool Boss::RunsOut(float& timer) {
    const bool isOver = timer <= 0;
    timer = isOver ? NEVER : timer - Time::Delta();
    return isOver;
}

void Boss::Shake(float power, float seconds) {
    CameraShake::Instance->Shake(power, seconds);
}
