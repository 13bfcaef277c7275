/*
 * Draws the selected hero's HP as pips and keeps the heart total up to date through
 * `HeartManager::onUpdate`. `InitHP` and `UpdateHP` share `ShowPips` and differ in the picture for
 * the first missing pip: a loss shows it yellow, and `DoSettle` turns it grey a second later.
 */
#include "screens/level/hud/HealthBar.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/progress/HeartManager.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"

namespace {

constexpr float LOST_PIP_TIME = 1;

}  // namespace

void HealthBar::Describe(Schema<HealthBar>& schema) {
    schema.Required("totalHeartText", &HealthBar::totalHeartText)
        .Required("pipRow", &HealthBar::pipRow)
        .Required("redSprite", &HealthBar::redSprite)
        .Required("yellowSprite", &HealthBar::yellowSprite)
        .Required("greySprite", &HealthBar::greySprite);
}

void HealthBar::OnLoad() {
    hpObjs = pipRow->GetAllInChildren<Image>();
}

void HealthBar::OnStart() {
    Listen(HeartManager::onUpdate, &HealthBar::OnUpdate);
    // Fills in the total for the time before the first update.
    OnUpdate(HeartManager::Instance->currentHeart);
}

void HealthBar::OnUpdate(int current) {
    totalHeartText->SetText(std::to_string(current));
}

void HealthBar::InitHP() {
    ShowPips(greySprite);
}

void HealthBar::UpdateHP() {
    ShowPips(yellowSprite);
    // After a second hit within the second, the first hit's `DoSettle` would grey the new yellow
    // pip too early.
    StopAllRoutines();
    Start(DoSettle());
}

Routine HealthBar::DoSettle() {
    co_await Seconds(LOST_PIP_TIME);
    InitHP();
}

void HealthBar::ShowPips(Sprite firstLost) {
    const PlayerManager* roster = PlayerManager::Instance;
    if (!roster) return;
    const int hp = roster->selectedPlayer->currentHp;
    for (int i = 0; i < std::ssize(hpObjs); ++i) {
        // With 2 HP and five pips, 0 and 1 are red, 2 gets `firstLost`, and 3 and 4 are grey. At
        // full HP no index equals `hp`, so all are red.
        hpObjs[i]->sprite = i < hp ? redSprite : i == hp ? firstLost : greySprite;
    }
}
