/*
 * Changes how the hero looks and handles things it meets: skin, fairy, crest, magnet, web and
 * keys. Stun puts on a number of web layers and TearWeb takes them off one by one, with clips that
 * depend on whether some are left. collectedKey carries a key from TouchKey to a door or prison. A
 * door that fits marks the hero as done, and PlayerManager then checks whether the level is over.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/audio/SoundPrefab.h"
#include "framework/audio/Vibrate.h"
#include "framework/camera/CameraShake.h"
#include "framework/effects/FlyEffect.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/Fairy.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "gameplay/level/doors/Door.h"
#include "gameplay/level/doors/Key.h"
#include "gameplay/level/doors/Prison.h"
#include "screens/level/hud/KeyPanel.h"

namespace {

/// Beside a hero who faces right.
constexpr Vec2 FAIRY_PLACE{-0.5f, 1};
constexpr float FAIRY_DRIFT = 1.0f / 6;

constexpr float MAGNET_RADIUS = 4;
constexpr float MAGNET_PULL = 0.1f;
constexpr size_t MOST_PULLED = 10;
constexpr int WIN_POSES = 5;
// What a hero of several wears in its colours.
constexpr std::string_view SCARF = "scarf";
constexpr std::string_view TABARD = "tabard";

Door* DoorFor(int key, const Node& doorNode) {
    Door* door = doorNode.GetInParents<Door>();
    return door && door->id == key ? door : nullptr;
}

void Jolt(int vibration) {
    CameraShake::Instance->Shake(0.1f, 0.1f);
    Vibrate(vibration);
}

}  // namespace

// Skin and fairy

void PlayerController::UpdateSkin() {
    selectPS->Play();
    skinID = PrefInfo::GetCurrentSkin();
    anim->SetSkin(fmt::format("{}_2", skinID));

    isFairy = DressFairy(*fairyAnim, skinID);
    Node& fairyNode = *fairyRB->node;
    // Beside the hero in the tree, not below it, so that the hero's moving and turning do not
    // carry the fairy along; MoveFairy does that.
    fairyNode.SetParent(*node->Parent());
    // A fairy already in view is left where it is. The test must come before SetActive changes the
    // answer.
    if (!fairyNode.IsActive()) fairyNode.SetPosition(GetPos() + FAIRY_PLACE * facing);
    fairyNode.SetActive(isFairy);
}

void PlayerController::MoveFairy() {
    changeTimer -= Time::STEP;
    if (changeTimer <= 0) {
        changeTimer = CosmeticRandom().Range(2.0f, 4.0f);
        speed = CosmeticRandom().Range(0.05f, 0.1f);
        offset = CosmeticRandom().InUnitCircle() * FAIRY_DRIFT;
    }
    const Vec2 mirror{Facing(), 1};
    // Goes 5 to 10 percent of the remaining way in a step, so the fairy trails behind: at 0.05 a
    // gap of 2 shrinks to 1.9.
    fairyRB->MovePosition(Lerp(fairyRB->Position(), GetPos() + offset + FAIRY_PLACE * mirror, speed));
    fairyRB->node->SetLocalScale(mirror);
}

// Poses

void PlayerController::SetActiveIndicator(bool active) {
    indicatorObj->SetActive(active);
    anim->order = active ? 1 : 0;
    if (active) Restart(waitC, DoShowSelection());
}

/// All heroes wear the same skin, so where there are several, their colours and crests tell them apart.
void PlayerController::UpdateCrest() {
    const bool isOneOfSeveral = PlayerManager::Instance->players.size() > 1;
    if (id >= 0 && id < std::ssize(crests)) crests[id]->SetActive(isOneOfSeveral && !isDead);
    // The lists are checked separately, as their lengths may differ: a hero with a crest but no
    // scarf colour still gets the crest.
    if (id < 0 || id >= std::ssize(scarves) || id >= std::ssize(tabards)) return;
    anim->Dye(SCARF, isOneOfSeveral ? std::optional(scarves[id]) : std::nullopt);
    anim->Dye(TABARD, isOneOfSeveral ? std::optional(WHITE) : std::nullopt);
    anim->Substitute(TABARD, tabards[id]);
}

Routine PlayerController::DoShowSelection() {
    while (!isVisible) co_await NextFrame();
    selectPS->Play();
}

void PlayerController::Open() {
    if (!isDead) anim->PlayOverlay(OVERLAY, Clip("open"), 0.2f);
}

void PlayerController::Win() {
    OnStop();
    isActive = false;
    // OnStop returns early for a standing hero whose isActive PlayerManager has already cleared,
    // so the speed is stopped here as well.
    rb2d->velocity.x = 0;
    anim->Loop(BODY, Clip(fmt::format("win{}", CosmeticRandom().Range(1, WIN_POSES + 1))));
    Play(winSFX);
}

// The magnet

void PlayerController::EquipMagnet(bool isEquip) {
    // Clip depends on isUsingMagnet. The flag is put back to the old state to recognise the clip
    // that is playing, then to the new one to start its counterpart.
    const auto restyle = [&](std::string_view base) {
        isUsingMagnet = !isEquip;
        const bool isPlaying = anim->CurrentClip(BODY) == Clip(base);
        isUsingMagnet = isEquip;
        if (isPlaying) anim->Loop(BODY, Clip(base));
    };
    restyle(dropAnim);
    if (isEquip) return;
    restyle("idle1");
    restyle(runAnim);
}

void PlayerController::PullCoins() {
    const Vec2 magnet = pushPosTransform->Position();
    std::array<Collider*, MOST_PULLED> buffer{};
    for (Collider* coin : Physics::OverlapCircle(magnet, MAGNET_RADIUS, coinLayer, buffer)) {
        Node& pulled = coin->AttachedBody() ? *coin->AttachedBody()->node : *coin->node;
        // A coin 4 away comes to 3.6, then to 3.24.
        pulled.SetPosition(Lerp(pulled.Position(), magnet, MAGNET_PULL));
    }
}

// The web

void PlayerController::Stun() {
    if (isDead) return;
    // Set before OnStop, which would otherwise start the idle clip of a free hero.
    stunCount = WEB_LAYERS;
    OnStop();
    UpdateSword();
    anim->Loop(BODY, Clip("spidersilk_idle"));
    Play(dieSFX);
    Play(spiderWebSFX);
    Jolt(100);
}

void PlayerController::TearWeb() {
    --stunCount;
    Jolt(90);
    if (IsStunned()) {
        UpdateSword();
        anim->PlayThenLoop(BODY, Clip("spidersilk_break1"), Clip("spidersilk_idle"));
        Play(RandomClip(shakeSFXs));
    } else {
        anim->PlayThenLoop(BODY, Clip("spidersilk_break_last"), Clip("idle1"));
        Play(breakSFX);
    }
}

// Keys

void PlayerController::TouchKey(Node& keyNode) {
    Key* key = keyNode.GetInParents<Key>();
    if (!key || key->id != id) return;
    // The key fits its door from now on, while its picture is still flying to the panel.
    collectedKey = id;
    key->OnCollected(*this);
    const auto onArrival = [self = Ref(this)] {
        if (self) self->SetKey();
    };
    FlyEffect::Instance->SetUp(id, *key->node, KeyPanel::Instance->GetTarget(id), onArrival, 1);
}

void PlayerController::SetKey() {
    // A prison may have taken the key during the flight; the panel then stays as it is.
    if (collectedKey != NO_KEY) KeyPanel::Instance->SetKey(collectedKey, true);
}

void PlayerController::EnterDoor(Node& doorNode) {
    Door* door = DoorFor(collectedKey, doorNode);
    if (!door) return;
    door->OnActivated(*node);
    // Must come before Check, which ends the level once isDone is set for all heroes.
    isDone = isJoy = true;
    PlayerManager::Instance->Check();
    Play(waveSFX);
}

void PlayerController::LeaveDoor(Node& doorNode) {
    Door* door = DoorFor(collectedKey, doorNode);
    // Once the level has ended, isActive is false, and moving off the door can no longer undo
    // isDone.
    if (!door || !isActive) return;
    door->OnReleased(*node);
    isDone = isJoy = false;
}

void PlayerController::EnterPrison(Node& prisonNode) {
    if (Prison* prison = prisonNode.GetInParents<Prison>()) prison->OnKey(std::exchange(collectedKey, NO_KEY));
}
