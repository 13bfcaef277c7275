#pragma once

#include <string>

#include "framework/panels/Panel.h"

/// Says that more levels are to come.
class FinishEndlessPanel : public Panel {
public:
    static inline Ref<FinishEndlessPanel> Instance;

    void PostInit() override { Instance = this; }
    /// The panel has a text of its own.
    void SetUp(const std::string& /*message*/) { Show(); }
};
