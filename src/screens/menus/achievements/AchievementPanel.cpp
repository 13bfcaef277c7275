/*
 * Checks the achievement table on load, fills the rows when the panel opens, and announces steps
 * as they are reached. An achievement's id is also its place in the table, which `OnLoad` enforces
 * and `Check` relies on. What has been announced is kept in `Prefs` by id and step, so a step is
 * not announced twice.
 */
#include "screens/menus/achievements/AchievementPanel.h"

#include <fmt/core.h>

#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/achievements/AchievementData.h"
#include "screens/menus/achievements/AchievementDataScripableObject.h"
#include "screens/menus/achievements/AchievementRow.h"
#include "screens/menus/messages/SmallNoticePanel.h"

void AchievementPanel::Describe(Schema<AchievementPanel>& schema) {
    schema.Extends<Panel>().Required("rows", &AchievementPanel::rows).Required("data", &AchievementPanel::data);
    schema.Operation("SetUp", &AchievementPanel::SetUp);
}

void AchievementPanel::OnLoad() {
    Require(data->datas.size() >= rows.size(), "every row needs an achievement");
    for (int id = 0; id < std::ssize(data->datas); ++id) {
        const AchievementData& entry = data->Get(id);
        Require(entry.id == id, "achievements are listed in the order of their ids");
        Require(entry.targets.size() == AchievementData::STEPS && entry.rewards.size() == AchievementData::STEPS,
                fmt::format("achievement {} needs 10 targets and 10 rewards", id));
    }
}

void AchievementPanel::SetUp() {
    // This comes before any change to the panel: when the home screen is busy or the panel is
    // already open, nothing happens.
    if (!TryOccupy()) return;
    Show();
    for (int i = 0; i < std::ssize(rows); ++i) rows[i]->SetUp(data->Get(i));
}

void AchievementPanel::Check(int id) {
    if (id < 0 || id >= std::ssize(data->datas)) return;
    const AchievementData& achievement = data->Get(id);
    const int progress = PrefInfo::GetAchivementProgress(id);
    const int level = PrefInfo::GetAchivementLevel(id);
    // With targets 10, 20 and 30, a progress of 25 and nothing claimed, step 2 is passed over and
    // step 1 is announced. Claimed steps lie below `level` and are not looked at, so with all 10
    // claimed the loop does not run.
    for (int step = AchievementData::STEPS - 1; step >= level; --step) {
        const int target = achievement.targets[step];
        if (progress < target) continue;
        const std::string announced = fmt::format("AchievementNotice_{}_{}", id, step);
        if (Prefs::GetInt(announced) != 0) continue;
        SmallNoticePanel::Instance->SetUp(achievement.Title(std::to_string(target)), achievement);
        // Returning here limits a call to one notice.
        return Prefs::SetInt(announced, 1);
    }
}
