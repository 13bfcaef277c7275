#pragma once

#include "framework/panels/Panel.h"

/// Where a player who is short of coins is sent.
class CoinShopPanel : public Panel {
public:
    static inline Ref<CoinShopPanel> Instance;

    static void Describe(Schema<CoinShopPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    void Close() override;
};
