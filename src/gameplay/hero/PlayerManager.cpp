/*
 * Steers a group of heroes through one selected hero and holds what they share. OnLoad settles the
 * list, which must not be empty, and OnCreate takes its first entry. From OnStart on, a step moves
 * the camera and counts the magnet down. Heroes call back into it: Check when one reaches its
 * door, and OfferContinue when one dies without hearts, after which the answer decides whether the
 * fallen respawn.
 */
#include "gameplay/hero/PlayerManager.h"

#include <algorithm>

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "framework/audio/SoundManager.h"
#include "framework/camera/CameraShake.h"
#include "framework/flow/LevelMap.h"
#include "framework/progress/HeartManager.h"
#include "gameplay/hero/OnScreenKeyHandler.h"
#include "gameplay/hero/PlayerController.h"
#include "screens/level/hud/GameUI.h"
#include "screens/level/hud/MagnetIcon.h"
#include "screens/level/prompts/ContinuePanel.h"

namespace {

constexpr float FOLLOW_SPEED = 0.075f;
/// After a switch the camera's speed climbs back by 1 in this many seconds.
constexpr float FOLLOW_RAMP = 11;
/// The camera's size at 16:9.
constexpr float REFERENCE_SIZE = 5;
constexpr float MOST_LAG_IN_FALL = 0.7f;
constexpr float OVERVIEW_SIZE = 7.5f;
constexpr int MAGNET_SECONDS = 90;
constexpr std::string_view MAGNET_KEY = "MagnetTime";
constexpr float QUESTION_DELAY = 0.5f;
constexpr float CONTINUE_DELAY = 0.3f;

}  // namespace

void PlayerManager::Describe(Schema<PlayerManager>& schema) {
    schema.Field("players", &PlayerManager::players)
        .Field("offset", &PlayerManager::offset)
        .Field("switchSFX", &PlayerManager::switchSFX);
    schema.Operation("Switch", &PlayerManager::Switch)
        .Operation("Zoom", &PlayerManager::Zoom)
        .Operation("Joy", &PlayerManager::Joy);
}

void PlayerManager::OnLoad() {
    if (players.empty()) {
        players = node->GetAllInChildren<PlayerController>();
        // Stable, so heroes with the same id keep the order in which they were found. A list from
        // content is not sorted.
        std::ranges::stable_sort(players, {}, [](const Ref<PlayerController>& hero) { return hero->id; });
    }
    Require(!players.empty(), "the level has no hero");
}

void PlayerManager::OnCreate() {
    Instance = this;
    selectedPlayer = players.front();
}

void PlayerManager::OnStart() {
    Select();
    CameraShake::Instance->MoveToPoint(selectedPlayer->GetPos());
    OnScreenKeyHandler::Instance->Clear();
    GameUI::Instance->SetMagnetIcon(false);
    // Takes up magnet time left over from before. It comes after the icon is hidden, since
    // StartMagnet shows it again.
    if (const int seconds = Prefs::GetInt(MAGNET_KEY); seconds > 0) StartMagnet(seconds);
    GameUI::Instance->InitHP();
}

void PlayerManager::OnStep() {
    if (isFollow) FollowHero();
    if (isMagnetActive) RunMagnet();
}

// The controls

void PlayerManager::LeftDown() {
    selectedPlayer->OnMoveLeft();
}

void PlayerManager::RightDown() {
    selectedPlayer->OnMoveRight();
}

void PlayerManager::LeftUp() {
    selectedPlayer->OnStop();
}

void PlayerManager::RightUp() {
    selectedPlayer->OnStop();
}

void PlayerManager::Stop() {
    selectedPlayer->Stop();
}

void PlayerManager::JumpDown() {
    selectedPlayer->OnJump();
}

void PlayerManager::Attack() {
    selectedPlayer->Attack();
}

// The selection and the camera

void PlayerManager::Select() {
    // The index keeps growing and is wrapped here: with 3 heroes, index 3 selects the first again.
    selectedPlayer = players[SelectedIndex()];
    selectedPlayer->isSelected = true;
    selectedPlayer->SetActiveIndicator(true);
}

void PlayerManager::Switch() {
    // The release of a held button will reach the next hero, so this one has to be stopped now or
    // it would run on.
    selectedPlayer->OnStop();
    selectedPlayer->isSelected = false;
    selectedPlayer->SetActiveIndicator(false);
    // Lets the camera set off gently: the speed needs 0.075 * 11 = 0.825 seconds to reach its cap.
    speed = 0;
    ++index;
    Select();
    SoundManager::Instance->PlaySFX(switchSFX);
    GameUI::Instance->Switch(SelectedIndex());
}

void PlayerManager::Zoom(bool isZoom) {
    isFollow = !isZoom;
    if (!isZoom) return CameraShake::Instance->ZoomOut();
    const Vec2 hero = selectedPlayer->GetPos();
    CameraShake::Instance->ZoomIn({hero.x, std::max(hero.y, 0.0f)}, OVERVIEW_SIZE);
}

/// Keeps the hero clear of the buttons on any screen: the offset follows the view's height, and a fall cannot outrun
/// it.
void PlayerManager::FollowHero() {
    CameraShake& camera = *CameraShake::Instance;
    speed = std::min(speed + Time::STEP / FOLLOW_RAMP, FOLLOW_SPEED);
    // A default size of 6 gives 1.2, which turns an offset of -1 into -1.2.
    const float scale = camera.defaultSize / REFERENCE_SIZE;
    const Vec2 hero = selectedPlayer->GetPos();
    const Vec2 target = Vec2{hero.x, camera.heldFloor.value_or(hero.y)} + offset * scale;
    camera.Follow(target, speed);

    const float excess = camera.node->Position().y - target.y - MOST_LAG_IN_FALL * scale;
    const float fall = -selectedPlayer->Velocity().y * Time::STEP;
    // Closes the gap no faster than the hero falls, so the camera does not jump: an excess of 0.5
    // and a fall of 0.2 in this step move it by 0.2.
    if (excess > 0 && fall > 0) camera.node->Translate(DOWN * std::min(excess, fall));
}

// All heroes

void PlayerManager::Check() {
    if (!std::ranges::all_of(players, [](const PlayerController* hero) { return hero->isDone; })) return;
    // Keeps Die and Move from doing anything while the level ends.
    for (PlayerController* hero : players) hero->isActive = false;
    selectedPlayer->SetActiveIndicator(false);
    LevelMap::Loaded()->Finish();
}

void PlayerManager::Joy() {
    for (PlayerController* hero : players) hero->Win();
}

void PlayerManager::UpdateSkin() {
    for (PlayerController* hero : players) hero->UpdateSkin();
}

// The magnet

void PlayerManager::SetMagnet(bool /*active*/) {
    Prefs::SetInt(MAGNET_KEY, MAGNET_SECONDS);
    StartMagnet(MAGNET_SECONDS);
}

void PlayerManager::EquipMagnet(bool isEquip) {
    for (PlayerController* hero : players) hero->EquipMagnet(isEquip);
}

void PlayerManager::StartMagnet(int seconds) {
    isMagnetActive = true;
    magnetTime = static_cast<float>(seconds);
    GameUI::Instance->SetMagnetIcon(true);
    GameUI::Instance->magnetIcon->Count(seconds);
    EquipMagnet(true);
}

void PlayerManager::RunMagnet() {
    if (magnetTime <= 0) {
        isMagnetActive = false;
        return EquipMagnet(false);
    }
    magnetTime -= Time::STEP;
    // Cuts off the fraction: 89.98 counts as 89, and 0 is saved and shown while up to a second is
    // left.
    const int seconds = static_cast<int>(magnetTime);
    // Saves when the whole second changes, not in every step.
    if (std::exchange(lastTime, seconds) == seconds) return;
    Prefs::SetInt(MAGNET_KEY, seconds);
    GameUI::Instance->magnetIcon->Count(seconds);
}

// Continuing without hearts

void PlayerManager::OfferContinue(PlayerController& hero) {
    fallen.emplace_back(&hero);
    if (fallen.size() > 1) return;
    // Raised now and not when the panel opens, because DoDie checks it right after this call and
    // would otherwise give the controls back during the delay.
    isAwaitingAnswer = true;
    CallLater(&PlayerManager::AskToContinue, QUESTION_DELAY);
}

void PlayerManager::AskToContinue() {
    ContinuePanel::Instance->SetUp([self = Ref(this)](bool yes) {
        if (self) self->OnContinueAnswer(yes);
    });
}

/// After a no the fallen stay listed, so that a later death does not ask again.
void PlayerManager::OnContinueAnswer(bool isYes) {
    isAwaitingAnswer = false;
    if (!isYes) return;
    // Reviving does not spend this heart, so it is there for the next death.
    HeartManager::Instance->AddHeart(1);
    // Empties the list, so that the next death without a heart asks again.
    for (PlayerController* hero : std::exchange(fallen, {})) hero->MoveToLastSafePosition(CONTINUE_DELAY);
}
