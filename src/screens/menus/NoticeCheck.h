#pragma once

#include "engine/scene/Component.h"

/// Shows a badge on the button of a menu in which something waits for the player.
class NoticeCheck : public Component {
public:
    /// One of those menus has closed, and what waited there may be gone.
    static inline Event<> onMenuClosed;

    static void Describe(Schema<NoticeCheck>& schema);

private:
    void OnCreate() override { Listen(onMenuClosed, &NoticeCheck::Refresh); }
    void OnEnable() override { Refresh(); }

    void Refresh() { noticeObj->SetActive(IsWaiting()); }
    virtual bool IsWaiting() const = 0;

    Ref<Node> noticeObj;
};
