/*
 * Goes through the table until it finds an achievement that can be claimed. The base class asks
 * when the badge is enabled and whenever a prize menu has closed.
 */
#include "screens/menus/achievements/AchievementNoticeCheck.h"

#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "screens/menus/achievements/AchievementData.h"
#include "screens/menus/achievements/AchievementDataScripableObject.h"

void AchievementNoticeCheck::Describe(Schema<AchievementNoticeCheck>& schema) {
    schema.Extends<NoticeCheck>().Required("data", &AchievementNoticeCheck::data);
}

bool AchievementNoticeCheck::IsWaiting() const {
    return std::ranges::any_of(data->datas, &AchievementData::CanClaim);
}
