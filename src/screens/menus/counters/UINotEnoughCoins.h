/*
 * Declares a panel reached through the shared `instance`, which `PostInit` sets, and opened with
 * `SetUp`.
 */
#pragma once

#include "framework/panels/Panel.h"

class Label;

/// Tells how many coins are missing.
class UINotEnoughCoins : public Panel {
public:
    static inline Ref<UINotEnoughCoins> instance;

    static void Describe(Schema<UINotEnoughCoins>& schema);

    void PostInit() override { instance = this; }
    void SetUp(int coin);
    void GotoShopBtClk() { Close(); }

private:
    Ref<Label> coinText;
};
