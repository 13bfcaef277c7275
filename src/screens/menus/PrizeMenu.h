#pragma once

#include "framework/panels/Panel.h"

/// A menu with a badge on its button. While it is open, the home screen is busy.
class PrizeMenu : public Panel {
public:
    void Deactive() override;

protected:
    /// Makes the home screen busy. False when it is already, and the menu must not open.
    bool TryOccupy();
};
