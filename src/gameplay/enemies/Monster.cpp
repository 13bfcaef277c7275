/*
 * Checks a monster's content, readies it for its first life, brings it back for later ones and
 * drives its own sound source. OnCreate records values that a death changes and Revive puts them
 * back, so a new one must be added to both. OnStart runs SetUp at once and Init a frame later,
 * while Spawn calls Revive just for a monster that had died.
 */
#include "gameplay/enemies/Monster.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Schema.h"
#include "engine/physics/Body.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/LevelMap.h"
#include "gameplay/enemies/EnemyHealthBar.h"
#include "gameplay/level/terrain/WayPoint.h"
#include "screens/menus/settings/SettingPanel.h"

namespace {

constexpr int RESPAWN_LAYER = 17;

}  // namespace

void Monster::Describe(Schema<Monster>& schema) {
    schema.Field("level", &Monster::level)
        .Field("maxHP", &Monster::maxHP)
        .Required("anim", &Monster::anim)
        .Field("pushPosTransform", &Monster::pushPosTransform)
        .Field("groundCheckTransform", &Monster::groundCheckTransform)
        .Field("killPosTransform", &Monster::killPosTransform)
        .Field("ceilingCheckTransform", &Monster::ceilingCheckTransform)
        .Field("groundCheckDirection", &Monster::groundCheckDirection)
        .Field("groundLayer", &Monster::groundLayer)
        .Field("pushLayer", &Monster::pushLayer)
        .Field("attackSFX", &Monster::attackSFX)
        .Field("hurtSFX", &Monster::hurtSFX)
        .Field("dieSFX", &Monster::dieSFX)
        .Field("landSFX", &Monster::landSFX)
        .Field("walkAnim", &Monster::walkAnim)
        .Field("idleAnim", &Monster::idleAnim)
        .Field("dieAnim", &Monster::dieAnim)
        .Field("attackAnim", &Monster::attackAnim)
        .Field("hurtAnim", &Monster::hurtAnim)
        .Field("isKey", &Monster::isKey)
        .Field("glowObj", &Monster::glowObj)
        .Field("keyPrefab", &Monster::keyPrefab)
        .Field("isCoin", &Monster::isCoin)
        .Field("useDieEffect", &Monster::useDieEffect)
        .Field("canMove", &Monster::canMove)
        .Field("canAttack", &Monster::canAttack)
        .Field("overrideMove", &Monster::overrideMove)
        .Field("invincibleTime", &Monster::invincibleTime)
        .Field("wpHolder", &Monster::wpHolder)
        .Field("enemyHealthBar", &Monster::enemyHealthBar);
}

void Monster::OnLoad() {
    rb2d = node->Get<Body>();
    audio = node->Get<AudioSource>();
    Require(rb2d, "a monster needs a Body");
    // The health bar divides by this value.
    Require(maxHP > 0, "\"maxHP\" must be above 0");
    Require(!isKey || keyPrefab, "a monster that carries a key needs a \"keyPrefab\"");
    // NextWaypoint takes a remainder by the number of points, so an empty path would divide by
    // zero.
    Require(!wpHolder || wpHolder->ChildCount() > 0, "\"wpHolder\" has no points");
    anim->RequireClips({walkAnim, idleAnim, dieAnim, attackAnim, hurtAnim});
}

void Monster::RequirePushProbe() const {
    Require(pushPosTransform, "this kind needs a \"pushPosTransform\"");
}

void Monster::RequireGroundProbe() const {
    Require(groundCheckTransform, "this kind needs a \"groundCheckTransform\"");
}

void Monster::RequireKillPoint() const {
    Require(killPosTransform, "this kind needs a \"killPosTransform\"");
}

// DoFall plays these three clips by fixed names, not through `dieAnim`.
void Monster::RequireFallingDeath() const {
    anim->RequireClips({"die1", "die2", "die3"});
}

void Monster::RequireNoKey() const {
    Require(!isKey, "this kind never drops a key");
}

void Monster::OnCreate() {
    hp = maxHP;
    living = {anim->order, rb2d->gravityScale, rb2d->freezeY};
}

void Monster::OnEnable() {
    // The handler captures `this`, so its subscription sits in a member that OnDisable empties.
    soundSwitch = SettingPanel::onSoundChanged.Subscribe([this](bool state) { OnSoundChanged(state); });
}

void Monster::OnDisable() {
    soundSwitch = {};
}

void Monster::OnStart() {
    SetUp();
    Start(DoInit());
}

Routine Monster::DoInit() {
    co_await NextFrame();
    Init();
}

void Monster::SetUp() {
    ReadPath();
    // Jitter scatters the picture around this point and returns it here, so it is read before any
    // shake.
    defaultPos = anim->node->LocalPosition();
    anim->clearsOnDisable = true;
    if (overrideMove) rb2d->freezeY = false;
    if (isKey && glowObj) glowObj->SetActive(true);
    if (!enemyHealthBar) enemyHealthBar = node->GetInChildren<EnemyHealthBar>();
    ShowHealth();
    KeepBarUnmirrored();
    StartAudio();

    // A kind without a ground probe leaves this flag alone. If it started as false, SetOff would
    // see a gap each time and skip to the next waypoint.
    isGrounded = true;
    lookDirection.x = Facing();
    lastTime = Time::Now();
    Halt();
    // Revive does not repeat this, so a monster that comes back is not added to the map twice.
    if (LevelMap* map = LevelMap::Loaded()) map->AddMonster();
}

// An active child with a WayPoint replaces the holder set in the content, and the last such child
// wins. The points are copied as world positions, so the path stays put while the monster walks.
// The holder is detached after the loop, because that changes the list of children.
void Monster::ReadPath() {
    for (Node& child : node->Children()) {
        if (child.IsActive() && child.Get<WayPoint>()) wpHolder = &child;
    }
    if (!wpHolder) return;
    for (const Node& point : wpHolder->Children()) waypoints.push_back(point.Position());
    SetFree(*wpHolder);
}

// Position and scale are read before the change of parent, then written back in the new parent's
// terms. A part of world scale 2 under a parent of scale 0.5 gets a local scale of 4. The parent
// must exist and have no zero in its scale.
void Monster::SetFree(Node& part) const {
    const Vec2 position = part.Position();
    const Vec2 scale = part.Scale();
    const Vec2 outerScale = node->Parent()->Scale();
    part.SetParent(*node->Parent());
    part.SetPosition(position);
    part.SetLocalScale({scale.x / outerScale.x, scale.y / outerScale.y});
}

void Monster::Release(const std::vector<Ref<Monster>>& offspring) const {
    for (const Monster* monster : offspring) {
        SetFree(*monster->node);
        monster->node->SetActive(true);
    }
}

// The scale is set first because Revive reads the facing from it.
void Monster::Spawn(Vec2 pos, Vec2 scale) {
    node->SetPosition(pos);
    node->SetLocalScale(scale);
    node->SetActive(true);
    if (isDead) Revive();
}

void Monster::Revive() {
    // The last death may still have a removal waiting. With a delay of 1 second, a monster
    // respawned after 0.4 would otherwise vanish 0.6 seconds into its new life.
    CancelCall(&Monster::Deactive);
    isDead = isCoin = isAttacking = isMoving = false;
    active = true;
    hp = maxHP;
    lastTime = Time::Now();
    idleTimer = 0;
    // This keeps the side that Spawn chose when SetFacing runs below. With an x scale of -2, the
    // velocity becomes -1 and SetFacing then makes the scale -1.
    velocity.x = Facing();

    SetLayer(RESPAWN_LAYER);
    rb2d->gravityScale = living.gravityScale;
    // The saved value knows nothing of `overrideMove`, so a glider has its height freed again
    // here, as in SetUp.
    rb2d->freezeY = living.freezeY && !overrideMove;
    anim->order = living.order;
    // The death clip lies on the overlay track and would otherwise cover the idle loop.
    anim->ClearTracks();
    anim->Loop(BODY, idleAnim);
    if (isKey && glowObj) glowObj->SetActive(true);
    SetFacing();
    ShowHealth();
    KeepBarUnmirrored();
    StartAudio();
}

void Monster::ShowHealth() {
    if (enemyHealthBar) enemyHealthBar->OnUpdate(hp, maxHP);
}

void Monster::KeepBarUnmirrored() {
    // A monster facing left has an x scale of -1; giving the bar -1 as well makes the product 1,
    // so its numbers are not mirrored.
    if (enemyHealthBar) enemyHealthBar->node->SetLocalScale({Facing(), node->LocalScale().y});
}

void Monster::OnSoundChanged(bool state) {
    if (!audio) return;
    audio->volume = state ? 1 : 0;
    state ? audio->UnPause() : audio->Pause();
}

void Monster::Play(AudioClip clip, float volume) {
    SoundManager::Instance->PlaySFX(clip, volume);
}

void Monster::PlayOwn(AudioClip clip) const {
    if (audio && SoundManager::IsSFXEnabled()) audio->PlayOneShot(clip);
}

void Monster::StartAudio() const {
    if (!audio || !SoundManager::IsSFXEnabled()) return;
    // OnSoundChanged may have left the volume at 0.
    audio->volume = 1;
    audio->Play();
}
