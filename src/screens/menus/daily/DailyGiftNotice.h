#pragma once

#include "screens/menus/NoticeCheck.h"
#include "screens/menus/daily/DailyRewardPanel.h"

/// The badge for a day on which nothing has been claimed yet.
class DailyGiftNotice : public NoticeCheck {
    bool IsWaiting() const override { return DailyRewardPanel::IsNewDay(); }
};
