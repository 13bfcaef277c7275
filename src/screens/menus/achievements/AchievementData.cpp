/*
 * Words the title of an achievement's step and tells whether the next step can be claimed, from
 * the progress and level saved in `PrefInfo`.
 */
#include "screens/menus/achievements/AchievementData.h"

#include "engine/content/Schema.h"
#include "engine/ui/text/Localization.h"
#include "framework/progress/PrefInfo.h"

void AchievementData::Describe(Schema<AchievementData>& schema) {
    schema.Required("id", &AchievementData::id).Required("title", &AchievementData::title);
    schema.Required("rewards", &AchievementData::rewards).Required("targets", &AchievementData::targets);
    schema.Required("icon", &AchievementData::icon);
}

std::string AchievementData::Title(const std::string& target) const {
    const std::string key = fmt::format("/Common/TitleAchievement{}", id);
    return fmt::format(fmt::runtime(Localization::Has(key) ? Localization::Text(key) : title), target);
}

bool AchievementData::CanClaim() const {
    const int level = PrefInfo::GetAchivementLevel(id);
    // The level counts the claimed steps, so it is the index of the next one. With all 10 claimed
    // it is 10, and the size test keeps that from being read.
    return level < std::ssize(targets) && PrefInfo::GetAchivementProgress(id) >= targets[level];
}
