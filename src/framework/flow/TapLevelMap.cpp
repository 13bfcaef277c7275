/*
 * Runs one attempt at a level, from a fresh copy of the template to the closing sequence. `Check`
 * counts right answers towards a win, while `Finish` and `Lose` share `isFinished`, so whichever
 * comes first starts its routine and the other does nothing. Those routines wait a little and then
 * report to the `GameController`, where `isInstantWin` can cut the wait short or change the
 * outcome.
 */
#include "framework/flow/TapLevelMap.h"

#include "engine/content/Schema.h"
#include "framework/flow/GameController.h"
#include "framework/pool/Spawner.h"
#include "framework/progress/HeartManager.h"
#include "gameplay/hero/PlayerManager.h"
#include "screens/level/tutorial/HandTut.h"

namespace {

constexpr float JOY_DELAY = 0.2f;
constexpr float JOY_TIME = 1;
constexpr float LOSE_DELAY = 1;
constexpr float FREEZE_TIME = 0.4f;

}  // namespace

void TapLevelMap::Describe(Schema<TapLevelMap>& schema) {
    schema.Extends<LevelMap>().Field("enemyCount", &TapLevelMap::enemyCount).Field("tutObj", &TapLevelMap::tutObj);
}

void TapLevelMap::OnKill(Monster& monster) {
    // Static, so the kill goes to whichever map is loaded; with none, the event is still raised.
    if (LevelMap* map = Loaded()) ++map->totalKill;
    onKill.Raise(monster);
}

void TapLevelMap::Init() {
    LevelMap::Init();
    FindTemplate();
}

void TapLevelMap::SetUp(int /*level*/) {
    Clean();
    // Zeroed before the new copy is attached, so that monsters added from then on count from 0.
    totalMonster = totalKill = totalEnemyKilled = 0;
    Spawner::Instance->ClearAll();
    Init();
    Attach(tempMap);
    isFinished = false;
    Active();
    HandTut::Instance->Hide();
    if (tutObj) tutObj->SetActive(true);
}

void TapLevelMap::Clean() {
    for (Node* copy : {content, dynamicContent, cloneMap}) {
        if (copy) copy->Destroy();
    }
    isAttached = false;
}

void TapLevelMap::Check() {
    // With an `enemyCount` of 3, the third right answer wins. Answers after the end are not
    // counted.
    if (!isFinished && ++totalEnemyKilled >= enemyCount) Finish();
}

void TapLevelMap::Finish() {
    if (!std::exchange(isFinished, true)) Start(DoFinish());
}

Routine TapLevelMap::DoFinish() {
    GameController& game = *GameController::Instance;
    co_await Seconds(JOY_DELAY);
    if (PlayerManager::Instance) PlayerManager::Instance->Joy();
    // Lasts up to a second, but ends early once an instant win is asked for.
    for (float timer = JOY_TIME; timer > 0 && !game.isInstantWin; timer -= Time::Delta()) co_await NextFrame();
    game.FinishLevel();
    game.isInstantWin = false;
}

void TapLevelMap::Lose() {
    if (std::exchange(isFinished, true)) return;
    // Spent at once and only once, before the delay in which the loss may still become a win.
    HeartManager::Instance->UseHeart();
    Start(DoLose());
}

Routine TapLevelMap::DoLose() {
    GameController& game = *GameController::Instance;
    co_await Seconds(LOSE_DELAY);
    // Read after the delay, so a flag set during it turns the loss into a win.
    if (game.isInstantWin) {
        game.FinishLevel();
    } else {
        game.GameOver();
    }
    game.isInstantWin = false;
}

void TapLevelMap::HideLevel() {
    if (content) content->Destroy();
    node->SetActive(false);
}

Routine TapLevelMap::SetActive() {
    Time::SetScale(0);
    // Counted in real time, because game time stands still at a scale of 0.
    co_await RealSeconds(FREEZE_TIME);
    Time::SetScale(1);
}
