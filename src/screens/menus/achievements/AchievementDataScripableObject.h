#pragma once

#include <vector>

#include "screens/menus/achievements/AchievementData.h"

template <class T>
class Schema;

/// The table of achievements, `tables/achievements.yaml`, in the order of their ids.
struct AchievementDataScripableObject {
    static void Describe(Schema<AchievementDataScripableObject>& schema);

    const AchievementData& Get(int i) const { return datas.at(i); }

    std::vector<AchievementData> datas;
};
