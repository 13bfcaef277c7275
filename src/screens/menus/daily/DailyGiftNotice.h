#pragma once

#include "screens/menus/NoticeCheck.h"
#include "screens/menus/daily/DailyRewardPanel.h"

/// The badge for a day on which a prize of the row waits to be claimed.
class DailyGiftNotice : public NoticeCheck {
    bool IsWaiting() const override { return DailyRewardPanel::IsClaimWaiting(); }
};
