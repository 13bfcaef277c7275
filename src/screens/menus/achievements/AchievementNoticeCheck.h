#pragma once

#include "screens/menus/NoticeCheck.h"

struct AchievementDataScripableObject;

/// The badge for a step that can be claimed.
class AchievementNoticeCheck : public NoticeCheck {
public:
    static void Describe(Schema<AchievementNoticeCheck>& schema);

private:
    bool IsWaiting() const override;

    const AchievementDataScripableObject* data = nullptr;
};
