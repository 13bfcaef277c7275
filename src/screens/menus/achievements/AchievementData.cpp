#include "screens/menus/achievements/AchievementData.h"

#include "engine/content/Schema.h"

void AchievementData::Describe(Schema<AchievementData>& schema) {
    schema.Required("id", &AchievementData::id).Required("title", &AchievementData::title);
    schema.Required("rewards", &AchievementData::rewards).Required("targets", &AchievementData::targets);
    schema.Required("icon", &AchievementData::icon);
}
