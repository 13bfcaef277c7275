/*
 * The hero's sword, from the press to the blow, and its growth in rank. Attack plays a swing and
 * holds off the next press for a rest time; the blow itself falls later, when the clip's event
 * reaches AnimationState_Event and CheckAttack sorts what is in reach into shields, monsters and
 * objects. A hit in the air also holds the hero up, until a miss or the end of the combo gives him
 * back his weight. OnUpgrade sets the damage range, while Upgrade takes the controls away for a
 * show that ResetScreen ends.
 */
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
#include "gameplay/enemies/bosses/dragons/Boss3.h"
#include "gameplay/enemies/bosses/jumpers/Axe.h"
#include "gameplay/enemies/flyers/Monster15_VangBay.h"
#include "gameplay/enemies/projectiles/Bomb.h"
#include "gameplay/enemies/projectiles/Spike.h"
#include "gameplay/enemies/walkers/Monster16_Vang.h"
#include "gameplay/enemies/walkers/Monster23_Khien.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/level/pickups/SuplyBox.h"
#include "gameplay/level/platforms/BreakableWall.h"

namespace {

constexpr float SWORD_RADIUS = 1;
// Counts colliders, not creatures, so one monster with several of them can take up several places.
constexpr size_t MOST_TARGETS = 5;
constexpr Vec2 AXE_RECOIL{10, 2};
constexpr float SWING_VOLUME = 0.7f;
/// A blow is critical when a random fraction comes out above this.
constexpr float CRITICAL_ABOVE = 0.9f;
constexpr int GOLD_DAMAGE = 10;
/// For a monster on the right.
constexpr Vec2 KNOCK_BACK{1.5f, 2};
/// A damage number starts this far above the top of the one struck, or of the hero if he is taller, so that it covers
/// neither.
constexpr float NUMBER_CLEARANCE = 0.35f;
/// The top of his helmet, above his feet.
constexpr float HELMET_HEIGHT = 1.3f;
constexpr float AIR_SLASH_LIFT = 0.4f;
constexpr float AIR_SLASH_GRAVITY = 0.1f;
constexpr float UPGRADE_ZOOM = 1;
constexpr float UPGRADE_POSE_TIME = 2;
constexpr float UPGRADE_SHOW_TIME = 3;

bool IsGolden(const Monster& monster) {
    return dynamic_cast<const Monster16_Vang*>(&monster) || dynamic_cast<const Monster15_VangBay*>(&monster);
}

}  // namespace

// Swinging

void PlayerController::Attack() {
    if (!canAttack || isDead) return;
    // A tug at the web leaves here, before a swing is counted or a timer is set.
    if (IsStunned()) return TearWeb();

    // With three rest times, presses 0, 1, 2 and 3 give steps 0, 1, 2 and 0. Step 1 on the run
    // plays "sword/attack2_move".
    const size_t step = attackCount++ % swordRestTime.size();
    const std::string swing = fmt::format("sword/attack{}{}", step + 1, isMoving ? "_move" : "");
    anim->PlayOverlay(OVERLAY, swing);
    anim->SetMix(OVERLAY, 0);

    canAttack = false;
    CancelCall(&PlayerController::SetCanAttack);
    CallLater(&PlayerController::SetCanAttack, swordRestTime[step]);
    // The reset of the swing before may still be pending and would break the combo. If a clip
    // lasts 0.5 s and the next press comes at 0.3 s, the reset due at 0.5 s is dropped and counted
    // anew from this press.
    CancelCall(&PlayerController::ResetAttack);
    CallLater(&PlayerController::ResetAttack, anim->Duration(swing));
}

void PlayerController::ResetAttack() {
    attackCount = 0;
    EndAirSlash();
}

void PlayerController::AnimationState_Event(std::string_view event) {
    // The event's name is passed on because "Attack_up" lets a killing blow launch its victim.
    if (event == "Attack" || event == "Attack_up") CheckAttack(event);
    if (event == "start") Play(RandomClip(swingSFXs), SWING_VOLUME);
}

void PlayerController::BeginAirSlash() {
    isInAirSlashing = true;
    // Only the upward part changes, so he keeps his own sideways speed. With gravity down from 2.4
    // to 0.1 he all but hangs there until EndAirSlash.
    velocity.y = AIR_SLASH_LIFT;
    rb2d->velocity = velocity;
    rb2d->gravityScale = AIR_SLASH_GRAVITY;
}

// Sets fixed values, so it may be called when no air slash is on, as after a miss on the ground.
void PlayerController::EndAirSlash() {
    isInAirSlashing = false;
    rb2d->gravityScale = GRAVITY_SCALE;
}

// Hitting

void PlayerController::CheckAttack(std::string_view type) {
    std::array<Collider*, MOST_TARGETS> buffer{};
    const auto colliders = Physics::OverlapCircle(attackPoint->Position(), SWORD_RADIUS, swordLayers, buffer);
    if (colliders.empty()) return EndAirSlash();

    slashPS->node->SetPosition(attackPoint->Position());
    slashPS->Play();
    Play(RandomClip(hitSFXs));
    if (isAirborne) BeginAirSlash();

    // A Boss3 may be found through several colliders. The first one found is remembered, so that
    // one swing does not damage it again through the others.
    const Monster* struckDragon = nullptr;
    for (Collider* collider : colliders) {
        // A shield ends the whole swing, but targets that came before it in the list have already
        // been struck.
        if (collider->HasTag("Blocker")) return HitShield(*collider);
        Monster* monster = collider->node->GetInParents<Monster>();
        if (monster && !monster->isDead && !monster->IsInvincible() && monster != struckDragon) {
            if (!struckDragon) struckDragon = dynamic_cast<Boss3*>(monster);
            HitMonster(*monster, *collider, type == "Attack_up");
        }
        // Reached for monsters as well, so HitObject must cope with a collider that is none of its
        // kinds.
        HitObject(*collider);
    }
}

void PlayerController::HitShield(const Collider& shield) {
    CameraShake::Instance->Shake(0.1f, 0.2f);
    Play(blockSFX);
    // The shake and the sound come with any blocker; only this kind of bearer reacts.
    if (auto* bearer = shield.node->GetInParents<Monster23_Khien>()) bearer->Block();
}

void PlayerController::HitMonster(Monster& monster, const Collider& struck, bool isUpSwing) {
    int damage = Random().Range(baseDamageMin, baseDamageMax);
    const bool isCritical = Random().Value() > CRITICAL_ABOVE;
    if (isCritical) damage *= 2;
    // Comes after the doubling and overrides it: a critical 52 becomes 104, yet a golden monster
    // loses 10. The sound and the number still show it as critical.
    if (IsGolden(monster)) damage = GOLD_DAMAGE;

    const float away = SideOf(monster.GetPos());
    // Only an upward swing that kills throws the monster high. At 60 hp a blow of 60 leaves 0 and
    // launches it; at 61 hp it keeps 1 and gets the ordinary knock-back.
    const bool launches = isUpSwing && monster.hp - damage < 1;
    const Vec2 force = launches ? Vec2{away, static_cast<float>(Random().Range(7, 15))} : KNOCK_BACK * Vec2{away, 1};
    monster.TakeDamage(GetPos(), force, damage);

    if (isCritical) Play(criticalHitSFX);
    const Vec2 scatter{CosmeticRandom().Range(-0.1f, 0.1f), CosmeticRandom().Range(-0.1f, 0.1f)};
    // With the hero's feet at 0 and a monster's top at 0.8, the helmet decides: 1.3 plus 0.35 puts
    // the number at 1.65, before a scatter of up to 0.1.
    const float top = std::max(struck.Bounds().max.y, GetPos().y + HELMET_HEIGHT);
    EffectManager::Instance->Get(EffectType::DamageNumber)
        .Active(Vec2{monster.GetPos().x, top + NUMBER_CLEARANCE} + scatter, damage, isCritical);
}

void PlayerController::HitObject(Collider& collider) {
    Node& target = *collider.node;
    if (auto* crate = collider.HasTag("Suply") ? target.GetInParents<SuplyBox>() : nullptr) crate->Break();
    if (auto* axe = target.Get<Axe>()) {
        axe->Bounce();
        // Throws the hero back from the axe. For one on his right this is (-10, 2), which AddForce
        // halves to (-5, 1).
        AddForce(AXE_RECOIL * Vec2{-SideOf(target.Position()), 1});
        Play(criticalHitSFX);
    }

    if (auto* bomb = target.Get<Bomb>()) KnockAway(*bomb->rb2d);
    if (auto* spike = target.Get<Spike>()) KnockAway(*spike->rb2d);

    if (auto* wall = collider.HasTag("BreakableWall") ? target.GetInParents<BreakableWall>() : nullptr) {
        wall->Break();
        Play(criticalHitSFX);
    }
}

void PlayerController::KnockAway(Body& projectile) {
    const float sideways = SideOf(projectile.Position()) * 5 * Random().Range(1.0f, 2.0f);
    // Its old flight is wiped out first, so that the impulse alone decides where it goes: away
    // from the hero and up.
    projectile.velocity = {};
    projectile.gravityScale = 2;
    projectile.AddImpulse({sideways, Random().Range(13.0f, 20.0f)});
    Play(criticalHitSFX);
}

// The sword itself

void PlayerController::OnUpgrade(int /*level*/, int rank) {
    // Rank 2 gives 60 to 65.
    baseDamageMin = BASE_DAMAGE + DAMAGE_STEP * rank;
    baseDamageMax = baseDamageMin + DAMAGE_STEP;
}

void PlayerController::EquipSword(int type) {
    swordType = type;
    // Must be set before Run or Idle, since Clip adds the "sword/" prefix by it.
    isSwordEquiped = true;
    // Or the sword would vanish after the gesture, until the next change of pose.
    if (isGrounded && !IsStunned()) isMoving ? Run() : Idle();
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
    // The picture advances as layers come off: stunCount 5 shows cocoon 1, and stunCount 1 shows
    // cocoon 5.
    if (IsStunned()) anim->Substitute("0_1/cocoon 1", fmt::format("0_1/cocoon {}", WEB_LAYERS + 1 - stunCount));
}

void PlayerController::Upgrade() {
    // A second call during the show is ignored, so it cannot restart the pose or add another
    // ResetScreen.
    if (std::exchange(isUpgrading, true)) return;
    CameraShake& camera = *CameraShake::Instance;
    // Negative means not yet measured. It is taken once, and later upgrades zoom from the same
    // size.
    if (defaultCamSize < 0) defaultCamSize = camera.GetCurrentSize();
    camera.Zoom(defaultCamSize - UPGRADE_ZOOM);

    OnScreenKeyHandler& controls = *OnScreenKeyHandler::Instance;
    // Once the controls are off, the moves from OnFrame are ignored, so the releases must be sent
    // here to end a run.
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

// Undoes what Upgrade did to the zoom and the controls, then lets the next Upgrade in.
void PlayerController::ResetScreen() {
    CameraShake::Instance->Zoom(CameraShake::Instance->GetCurrentSize() + UPGRADE_ZOOM);
    OnScreenKeyHandler::Instance->isActive = true;
    isUpgrading = false;
}
