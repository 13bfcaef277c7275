/*
 * Takes hits and decides what they cost the hero. Die takes one health point, or all of them for
 * some causes. With points left, Hurt pushes the hero and makes it invincible for a moment. At
 * zero, Fall stops it and starts DoDie, which spends a heart and respawns the hero, or turns to
 * PlayerManager when no heart is left. isDead, set in Fall and cleared in DoRespawn, keeps further
 * hits out in between.
 */
#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "framework/audio/Vibrate.h"
#include "framework/effects/EffectManager.h"
#include "framework/flow/GameController.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/HeartManager.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/hero/CheckPoint.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "gameplay/hero/SafePointManager.h"
#include "gameplay/level/beams/Water.h"
#include "screens/level/hud/GameUI.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr int HIT_VIBRATION = 80;
/// Away from a source on the left.
constexpr Vec2 KNOCK_BACK{8, 3};
constexpr Vec2 KNOCK_UP{0, 2};
constexpr float INVINCIBLE_TIME = 0.1f;
/// Between two hits from a saw or water that the hero stays in.
constexpr float HAZARD_REST = 0.5f;
constexpr float RESPAWN_DELAY = 1;
constexpr float REVIVE_TIME = 1;
constexpr float CONTROLS_DELAY = 0.2f;
constexpr std::string_view HEART_LOST_TEXT = "<size=6.4><color=#FFFFFF>-1<sprite=1>";

bool KillsOutright(std::string_view cause) {
    return cause == "die_black" || cause == "die0";
}

std::string LevelNumber() {
    return AnalyticsManager::GetLevel(GameController::Instance->currentLevel);
}

}  // namespace

// Being hit

void PlayerController::Die(std::string_view ani, Node* obj) {
    // A hero who has won cannot defend itself, and must not lose hearts behind the result panel.
    if (isDead || isInvincible || !isActive) return;
    currentHp = std::max(currentHp - 1, 0);
    PrefInfo::SetHP(currentHp);
    Vibrate(HIT_VIBRATION);
    // These causes ignore the health that is left: at 3 the hit alone would leave 2, and this
    // makes it 0, so that Fall runs instead of Hurt.
    if (KillsOutright(ani)) currentHp = 0;
    GameUI::Instance->UpdateHp();

    hurtPS->Play();
    if (currentHp > 0) return Hurt(ani, obj);
    Fall(ani);
}

void PlayerController::Strike(Node& attacker, std::string_view ani) {
    LogDeath(attacker);
    Die(ani, &attacker);
}

void PlayerController::LogDeath(const Node& killer) {
    std::string name = killer.name;
    std::ranges::replace(name, ' ', '_');
    AnalyticsManager::Instance->LogEvent("DIE_" + LevelNumber() + "_" + name);
}

void PlayerController::Hurt(std::string_view ani, const Node* obj) {
    // Points away from the source: 1 for one on the left, -1 for one on the right. Without a
    // source the random side just turns the spark, as the push then goes straight up.
    const float away = obj ? -SideOf(obj->Position()) : CosmeticRandom().Chance(0.5f) ? -1 : 1;
    EffectAbstract& spark = EffectManager::Instance->Get(EffectType::HitSpark);
    spark.Active(GetPos() + UP * 0.3f);
    spark.node->SetLocalScale({away, 1});
    AddForce(obj ? KNOCK_BACK * Vec2{away, 1} : KNOCK_UP);

    const bool isShock = ani == "electric";
    if (isShock) shockPS->Play();
    if (isShock || !IsStunned()) {
        anim->PlayOverlay(OVERLAY, Clip(isShock ? "electric" : "hurt"), 0.05f);
    } else {
        anim->PlayThenLoop(BODY, Clip("spidersilk_beattacked"), Clip("spidersilk_idle"));
    }

    Play(hurtSFX);
    isInvincible = true;
    CallLater(&PlayerController::ResetInvincible, INVINCIBLE_TIME);
}

void PlayerController::ResetInvincible() {
    isInvincible = false;
    canAttack = true;
}

void PlayerController::StayInHazard(Collider& hazard) {
    // Expects to be called again and again during contact. Saws and water share the one timer:
    // after a hit at 10.0 neither does anything until 10.5.
    if (isDead || Time::Now() - lastWaterTime < HAZARD_REST) return;
    lastWaterTime = Time::Now();
    if (hazard.HasTag("Saw")) {
        LogDeath(*hazard.node);
        Play(spikedSFX);
        return Die("die", nullptr);
    }
    const Water* water = hazard.node->GetInParents<Water>();
    const int type = water ? water->type : -1;
    // Water of the hero's own number does no harm. The check for -1 keeps a hero whose id is -1
    // from passing unharmed through a hazard without Water.
    if (type == id && type != -1) return;
    LogDeath(*hazard.node);
    // Type -1 gives die_black and type 0 gives die0, which both kill outright; type 2 gives die2,
    // which costs one point.
    Die(type == -1 ? "die_black" : "die" + std::to_string(type), nullptr);
}

// Dying

void PlayerController::Fall(std::string_view ani) {
    isDead = true;
    isMoving = false;
    rb2d->velocity = velocity = otherForce = {};
    EndSprint();
    // LetGo rather than Detach, which would play the jump sound and start a jump or idle clip.
    LetGo();
    Play(dieSFX);
    OnScreenKeyHandler::Instance->isActive = false;
    indicatorObj->SetActive(false);
    // Hides the crest, which works because isDead is already set above.
    UpdateCrest();

    // Ends a swing, which would go on over the fall and still hit.
    anim->ClearTracks();
    if (KillsOutright(ani)) {
        anim->Play(BODY, Clip("die"));
    } else if (ani == "electric") {
        anim->Play(BODY, Clip("electric"));
        anim->Queue(BODY, Clip("die"));
    } else {
        anim->Play(BODY, Clip(IsStunned() ? "spidersilk_die" : "die_explode"));
    }
    Start(DoDie());
}

Routine PlayerController::DoDie() {
    // The delay counts for this death alone, as the exchange sets it back to 0.
    co_await Seconds(std::exchange(dieDelay, 0));
    AnalyticsManager::Instance->LogEvent("LOSEHEART_" + LevelNumber());
    if (HeartManager::Instance->currentHeart > 0) {
        EffectManager::Instance->Get(EffectType::AmountText).Active(GetPos() + UP * 1.5f, HEART_LOST_TEXT);
        HeartManager::Instance->UseHeart();
        // Starts the respawn without waiting for it. The controls come back 0.2 seconds later, but
        // Move and CanJump refuse this hero until DoRespawn clears isDead.
        MoveToLastSafePosition(RESPAWN_DELAY);
    } else {
        // Must come before the loop, as it raises the flag that the loop watches. After a no the
        // loop ends too, and the hero stays dead.
        PlayerManager::Instance->OfferContinue(*this);
        while (PlayerManager::Instance->IsAwaitingAnswer()) co_await NextFrame();
    }
    co_await Seconds(CONTROLS_DELAY);
    OnScreenKeyHandler::Instance->isActive = true;
}

// Coming back

void PlayerController::RegisterCheckPoint(CheckPoint& lit) {
    checkPoint = &lit;
}

void PlayerController::MoveToLastSafePosition(float delay) {
    // A hero who died in the web comes back free of it.
    stunCount = 0;
    Start(DoRespawn(delay));
}

/// Checkpoints only count in a level that has a `SafePointManager`.
Vec2 PlayerController::RespawnPoint() const {
    const LevelMap* map = LevelMap::Loaded();
    if (!SafePointManager::Instance && map && map->content)
        SafePointManager::Instance = map->content->GetInChildren<SafePointManager>();
    return SafePointManager::Instance && checkPoint ? checkPoint->GetPos() : defaultPos;
}

Routine PlayerController::DoRespawn(float delay) {
    co_await Seconds(delay);
    // Read after the delay, so a checkpoint registered meanwhile still counts, and kept, so the
    // effect and the hero use the same place.
    const Vec2 point = RespawnPoint();
    Play(reviveSFX);
    EffectManager::Instance->Get(EffectType::Revive).Active(point);
    co_await Seconds(REVIVE_TIME);

    Play(reviveSFX2);
    node->SetPosition(point + UP);
    rb2d->Halt();
    // Must be cleared before UpdateCrest, which hides the crest of a dead hero.
    isDead = false;
    currentHp = maxHp;
    GameUI::Instance->UpdateHp();
    Idle();
    UpdateCrest();
    if (isSelected) SetActiveIndicator(true);
}
