#include <fmt/core.h>

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundPrefab.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/EffectManager.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"

namespace {

constexpr float SWORD_RADIUS = 1;
constexpr size_t MOST_TARGETS = 5;
constexpr float SWING_VOLUME = 0.7f;
constexpr float AIR_SLASH_LIFT = 0.4f;
constexpr float AIR_SLASH_GRAVITY = 0.1f;
constexpr float UPGRADE_ZOOM = 1;
constexpr float UPGRADE_POSE_TIME = 2;
constexpr float UPGRADE_SHOW_TIME = 3;

}  // namespace

// Swinging

void PlayerController::Attack() {
    if (!canAttack || isDead) return;
    if (IsStunned()) return TearWeb();

    const size_t step = attackCount++ % swordRestTime.size();
    const std::string swing = fmt::format("sword/attack{}{}", step + 1, isMoving ? "_move" : "");
    anim->PlayOverlay(OVERLAY, swing);
    anim->SetMix(OVERLAY, 0);

    canAttack = false;
    CancelCall(&PlayerController::SetCanAttack);
    CallLater(&PlayerController::SetCanAttack, swordRestTime[step]);
    CancelCall(&PlayerController::ResetAttack);
    CallLater(&PlayerController::ResetAttack, anim->Duration(swing));
}

void PlayerController::ResetAttack() {
    attackCount = 0;
    EndAirSlash();
}

void PlayerController::AnimationState_Event(std::string_view event) {
    if (event == "Attack" || event == "Attack_up") CheckAttack(event);
    if (event == "start") Play(RandomClip(swingSFXs), SWING_VOLUME);
}

void PlayerController::BeginAirSlash() {
    isInAirSlashing = true;
    velocity.y = AIR_SLASH_LIFT;
    rb2d->velocity = velocity;
    rb2d->gravityScale = AIR_SLASH_GRAVITY;
}

void PlayerController::EndAirSlash() {
    isInAirSlashing = false;
    rb2d->gravityScale = GRAVITY_SCALE;
}

// Hitting

void PlayerController::CheckAttack([[maybe_unused]] std::string_view type) {
    std::array<Collider*, MOST_TARGETS> buffer{};
    const auto colliders = Physics::OverlapCircle(attackPoint->Position(), SWORD_RADIUS, swordLayers, buffer);
    if (colliders.empty()) return EndAirSlash();

    slashPS->node->SetPosition(attackPoint->Position());
    slashPS->Play();
    Play(RandomClip(hitSFXs));
    if (isAirborne) BeginAirSlash();

    // LATER Monster: the walk over the colliders ("hero" adds it: leave this line to it)
}

void PlayerController::KnockAway(Body& projectile) {
    const float sideways = SideOf(projectile.Position()) * 5 * Random().Range(1.0f, 2.0f);
    projectile.velocity = {};
    projectile.gravityScale = 2;
    projectile.AddImpulse({sideways, Random().Range(13.0f, 20.0f)});
    Play(criticalHitSFX);
}

// The sword itself

void PlayerController::OnUpgrade(int /*level*/, int rank) {
    baseDamageMin = BASE_DAMAGE + DAMAGE_STEP * rank;
    baseDamageMax = baseDamageMin + DAMAGE_STEP;
}

void PlayerController::EquipSword(int type) {
    swordType = type;
    isSwordEquiped = true;
    anim->PlayOverlay(OVERLAY, "sword/get_sword", 0.1f);
    Play(winSFX);
    Play(upgradeSFX);
    UpdateSword();
}

/// The clips decide when a sword or a web is seen, and this decides which.
void PlayerController::UpdateSword() {
    const std::string sword = fmt::format("0_2/{}", swordType);
    anim->Substitute("sword", sword);
    anim->Substitute("sword3", sword);
    if (IsStunned()) anim->Substitute("0_1/cocoon 1", fmt::format("0_1/cocoon {}", WEB_LAYERS + 1 - stunCount));
}

void PlayerController::Upgrade() {
    if (std::exchange(isUpgrading, true)) return;
    CameraShake& camera = *CameraShake::Instance;
    if (defaultCamSize < 0) defaultCamSize = camera.GetCurrentSize();
    camera.Zoom(defaultCamSize - UPGRADE_ZOOM);

    OnScreenKeyHandler& controls = *OnScreenKeyHandler::Instance;
    controls.LeftUp();
    controls.RightUp();
    controls.isActive = false;

    upgradePS->Play();
    Play(upgradeSFX);
    anim->PlayThenLoop(BODY, "sword/upgrade", "sword/upgrade3");
    anim->Queue(BODY, "sword/upgrade4", false, UPGRADE_POSE_TIME);
    anim->QueueLoop(BODY, Clip("idle1"));
    CallLater(&PlayerController::ResetScreen, UPGRADE_SHOW_TIME);
}

void PlayerController::ResetScreen() {
    CameraShake::Instance->Zoom(CameraShake::Instance->GetCurrentSize() + UPGRADE_ZOOM);
    OnScreenKeyHandler::Instance->isActive = true;
    isUpgrading = false;
}
