/*
 * Sets a hero up and sorts out what his body touches. Loading finds and checks his parts, creation
 * restores his saved health and sword and starts listening for events, and the start applies his
 * looks and the current rank. From then on the physics callbacks go by the other object's tag:
 * they change his own speed or that of his carrier, or hand the contact to the function for walls,
 * hazards, keys or doors. OnStep then moves him, and Clip picks the animation that fits what he
 * carries.
 */
#include "gameplay/hero/PlayerController.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/lines/TrailRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/joints/HingeJoint.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/UpgradeManager.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

// Bare names, because Clip compares them before any sword prefix counts. A clip that is not listed
// plays without the suffix even when the magnet is on.
constexpr std::array<std::string_view, 8> CLIPS_WITH_MAGNET = {"idle1",    "run",       "run2", "jump",
                                                               "falldown", "falldown2", "push", "push_wall"};
/// A rider is carried a little faster than its carrier goes.
constexpr float CARRY_FACTOR = 1.075f;

}  // namespace

void PlayerController::Describe(Schema<PlayerController>& schema) {
    using Self = PlayerController;
    // Each of these has a default in the class; the members under Required have none.
    schema.Field("id", &Self::id)
        .Field("moveSpeed", &Self::moveSpeed)
        .Field("jumpForce", &Self::jumpForce)
        .Field("swordRestTime", &Self::swordRestTime)
        .Field("maxHp", &Self::maxHp)
        .Field("dieDelay", &Self::dieDelay)
        .Field("runAnim", &Self::runAnim)
        .Field("jumpAnim", &Self::jumpAnim)
        .Field("dropAnim", &Self::dropAnim);
    schema.Required("groundLayer", &Self::groundLayer)
        .Required("boxLayer", &Self::boxLayer)
        .Required("coinLayer", &Self::coinLayer);
    schema.Required("anim", &Self::anim)
        .Required("pushPosTransform", &Self::pushPosTransform)
        .Required("attackPoint", &Self::attackPoint)
        .Required("windTrail", &Self::windTrail)
        .Required("fairyRB", &Self::fairyRB)
        .Required("fairyAnim", &Self::fairyAnim)
        .Required("indicatorObj", &Self::indicatorObj)
        .Required("indicatorSprites", &Self::indicatorSprites)
        .Required("crests", &Self::crests)
        .Required("scarves", &Self::scarves)
        .Required("tabards", &Self::tabards)
        .Required("slashPS", &Self::slashPS)
        .Required("upgradePS", &Self::upgradePS)
        .Required("hurtPS", &Self::hurtPS)
        .Required("shockPS", &Self::shockPS)
        .Required("selectPS", &Self::selectPS);
    schema.Required("landSFX", &Self::landSFX)
        .Required("landOnGrassSFX", &Self::landOnGrassSFX)
        .Required("landOnWaterSFXs", &Self::landOnWaterSFXs)
        .Required("jumpSFX", &Self::jumpSFX)
        .Required("pushSFX", &Self::pushSFX)
        .Required("runSFX", &Self::runSFX)
        .Required("windSFX", &Self::windSFX)
        .Required("swingSFXs", &Self::swingSFXs)
        .Required("hitSFXs", &Self::hitSFXs)
        .Required("criticalHitSFX", &Self::criticalHitSFX)
        .Required("blockSFX", &Self::blockSFX)
        .Required("upgradeSFX", &Self::upgradeSFX)
        .Required("winSFX", &Self::winSFX)
        .Required("waveSFX", &Self::waveSFX)
        .Required("hurtSFX", &Self::hurtSFX)
        .Required("spikedSFX", &Self::spikedSFX)
        .Required("dieSFX", &Self::dieSFX)
        .Required("reviveSFX", &Self::reviveSFX)
        .Required("reviveSFX2", &Self::reviveSFX2)
        .Required("spiderWebSFX", &Self::spiderWebSFX)
        .Required("shakeSFXs", &Self::shakeSFXs)
        .Required("breakSFX", &Self::breakSFX);
}

PlayerController* PlayerController::Of(const Collider& collider) {
    // Null also when the tag is there but no hero is found above the collider. The tag is tested
    // first, so other colliders cost no search.
    return collider.HasTag("Hero") ? collider.node->GetInParents<PlayerController>() : nullptr;
}

void PlayerController::OnLoad() {
    rb2d = node->Get<Body>();
    hook = node->Get<HingeJoint>();
    // Both are used later without a null check, so a hero that lacks one has to be stopped here.
    Require(rb2d && hook, "a hero needs a Body and a HingeJoint");
    Require(node->GetInParents<PlayerManager>() != nullptr, "a hero needs \"PlayerManager\" on a node above it");
    Require(indicatorObj->Get<SpriteRenderer>() != nullptr, "the indicator has no SpriteRenderer");
    // These names come from the content, so a wrong one shows up at loading and not at the first
    // jump.
    anim->RequireClips({runAnim, jumpAnim, dropAnim});
    // The sword finds things on these layers only; a right tag on another layer is not enough.
    swordLayers = LayerMask::Of({"Boss", "Goblin", "Dynamic", "Breakable"});
}

void PlayerController::OnCreate() {
    defaultPos = GetPos();
    facing = node->LocalScale();
    // A hero must not start dead. A saved 0 becomes maxHp and is written back, while a saved 3
    // stays 3.
    if (PrefInfo::GetHP() <= 0) PrefInfo::SetHP(maxHp);
    currentHp = PrefInfo::GetHP();
    swordType = PrefInfo::GetCurrentSword();

    hook->SetEnabled(false);
    windTrail->emitting = false;
    // An id outside the list takes the nearest picture: with four of them, 7 shows the last and -1
    // the first. The list needs at least one, or the upper bound would fall below the lower.
    indicatorObj->Get<SpriteRenderer>()->sprite =
        indicatorSprites[std::clamp(id, 0, static_cast<int>(indicatorSprites.size()) - 1)];
    Idle();
    UpdateSword();
    Listen(anim->onEvent, &PlayerController::AnimationState_Event);
    Listen(UpgradeManager::onUpgrade, &PlayerController::OnUpgrade);
}

void PlayerController::OnStart() {
    UpdateSkin();
    UpdateCrest();
    // The event tells only of later upgrades, so the present rank is applied by hand. Without
    // this, damage would stay at the 10 to 15 of the class until the next upgrade. The level is
    // not used, hence the 0.
    OnUpgrade(0, UpgradeManager::Instance->currentRank);
}

void PlayerController::OnStep() {
    // Outside the checks below, so the fairy keeps flying when he is dead or the level is won.
    if (isFairy) MoveFairy();
    if (isDead) {
        // The body has no friction, so one that is nudged would slide for ever.
        rb2d->velocity.x = 0;
    } else if (isActive) {
        StepBody();
    }
}

void PlayerController::OnFrame() {
    if (isUsingMagnet && isSelected && !isDead) PullCoins();
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    if (isDead) return;
    FeelWall(collision);
    const Collider& other = collision.other;
    // The impact takes away his own sideways speed. An axe passes this test and the next, so it
    // both stops and strikes him.
    if (other.HasTag("Ground") || other.HasTag("Axe")) velocity.x = 0;
    if (other.HasTag("Saw") || other.HasTag("Axe")) Strike(*other.node);
}

// Has no check for death, unlike OnCollisionEnter, so both calls must cope with a dead hero.
void PlayerController::OnCollisionStay(const Collision& collision) {
    HoldFooting(collision);
    FeelWall(collision);
}

void PlayerController::OnTriggerEnter(Collider& other) {
    // Stands before the check for death, so a dead hero also drops his own speed on meeting a
    // carrier.
    if (other.HasTag("Movealong")) velocity.x = 0;
    if (isDead) return;
    if (other.HasTag("WindZone")) EnterWind();
    if (other.HasTag("Water")) Splash();
    if (other.HasTag("Key")) TouchKey(*other.node);
    // What follows needs a key in hand. A trigger that should work without one belongs above this
    // line.
    if (collectedKey == NO_KEY) return;
    if (other.HasTag("Door")) EnterDoor(*other.node);
    if (other.HasTag("Prison")) EnterPrison(*other.node);
}

void PlayerController::OnTriggerStay(Collider& other) {
    // Read again at each contact, so that he follows a carrier that changes speed. One that goes
    // at 2 carries him at 2.15.
    if (other.HasTag("Movealong") && other.AttachedBody())
        otherVelocity = other.AttachedBody()->velocity * CARRY_FACTOR;
    // Splash marks the entry into water once; this goes on for as long as he stays.
    if (other.HasTag("Saw") || other.HasTag("Water")) StayInHazard(other);
}

// Does not ask whether he is dead, so one who dies on a carrier or in the wind is still let go.
void PlayerController::OnTriggerExit(Collider& other) {
    if (other.HasTag("Movealong")) otherVelocity = {};
    if (other.HasTag("WindZone")) Restart(windOff, DoWindOff());
    if (other.HasTag("Door")) LeaveDoor(*other.node);
}

void PlayerController::OnParticleHit(Node& emitter) {
    // Passes no attacker, which Die allows.
    if (emitter.tag == "Fire") Die("die_burn", nullptr);
}

// With sword and magnet "run" becomes "sword/run(magnet)", while "idle1" with neither stays as it
// is. The base is compared without its prefix, so the sword makes no difference to the magnet's
// list.
std::string PlayerController::Clip(std::string_view base) const {
    std::string name(GetSwordAnim());
    name += base;
    if (isUsingMagnet && std::ranges::count(CLIPS_WITH_MAGNET, base) > 0) name += "(magnet)";
    return name;
}

void PlayerController::Play(AudioClip clip, float volume) {
    SoundManager::Instance->PlaySFX(clip, volume);
}
