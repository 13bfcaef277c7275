#pragma once

#include "screens/menus/NoticeCheck.h"
#include "screens/menus/spin/SpinPanel.h"

/// The badge for a free spin.
class SpinNoticeCheck : public NoticeCheck {
    bool IsWaiting() const override { return SpinPanel::HasFreeSpin(); }
};
