#pragma once

#include <vector>

#include "screens/menus/PrizeMenu.h"

class AchievementRow;
struct AchievementDataScripableObject;

/// Lists the achievements, and announces their steps as they are reached.
class AchievementPanel : public PrizeMenu {
public:
    static inline Ref<AchievementPanel> Instance;

    static void Describe(Schema<AchievementPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    /// Announces the highest step that is reached, and neither claimed nor announced.
    void Check(int id);

private:
    void OnLoad() override;

    std::vector<Ref<AchievementRow>> rows;
    const AchievementDataScripableObject* data = nullptr;
};
