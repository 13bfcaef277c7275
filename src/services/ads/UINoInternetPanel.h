#pragma once

#include "framework/panels/Panel.h"

/// Takes the place of a rewarded ad while the device is offline.
class UINoInternetPanel : public Panel {
public:
    static inline Ref<UINoInternetPanel> instance;

    void PostInit() override { instance = this; }
    void SetUp() { Show(); }
};
