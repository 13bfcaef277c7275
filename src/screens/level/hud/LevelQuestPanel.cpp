/*
 * Counts kills against the number of monsters in the loaded map. The listener is set once in
 * `OnCreate` and stays on between levels, so whether the node is active decides if a kill counts.
 * `SetUp` has to run after the map is loaded, and takes the counts before it shows the panel.
 */
#include "screens/level/hud/LevelQuestPanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/flow/Chapter.h"
#include "framework/flow/GameController.h"
#include "framework/flow/TapLevelMap.h"
#include "framework/progress/PrefInfo.h"
#include "gameplay/enemies/Monster.h"

namespace {

constexpr int FIRST_QUEST_LEVEL = 3;

}  // namespace

void LevelQuestPanel::Describe(Schema<LevelQuestPanel>& schema) {
    schema.Required("requireText", &LevelQuestPanel::requireText)
        .Required("finishMarkObj", &LevelQuestPanel::finishMarkObj)
        .Required("completeSFX", &LevelQuestPanel::completeSFX);
}

bool LevelQuestPanel::HasQuest(int level) {
    return level >= FIRST_QUEST_LEVEL && !IsBossLevel(level);
}

void LevelQuestPanel::OnCreate() {
    Listen(TapLevelMap::onKill, &LevelQuestPanel::OnKill);
}

void LevelQuestPanel::SetUp() {
    totalMonster = LevelMap::Loaded()->totalMonster;
    // A quest finished earlier opens as complete, say 8/8 with its mark.
    totalKill = PrefInfo::IsQuestFinished(GameController::Instance->currentLevel) ? totalMonster : 0;
    UpdateInfo();
    node->SetActive(true);
}

void LevelQuestPanel::UpdateInfo() {
    // Kills in a quest that was already complete go past the total: the first makes 9 of 8, and
    // the text stays at 8/8.
    if (totalKill > totalMonster) return;
    requireText->SetText(fmt::format("{}/{}", totalKill, totalMonster));
    finishMarkObj->SetActive(totalKill == totalMonster);
}

void LevelQuestPanel::OnKill(Monster& /*monster*/) {
    // While it is hidden the level has no quest, or the counts are still those of the last try.
    if (!node->IsActive()) return;
    // Equality holds for one kill, the step from 7 to 8 of 8. Starting from 8, it is passed over,
    // so a finished quest earns no second bonus.
    if (++totalKill == totalMonster) {
        SoundManager::Instance->PlaySFX(completeSFX);
        GameController::Instance->canClaimQuestBonus = true;
    }
    UpdateInfo();
}
