/*
 * Declares the coin skin gift, whose Claim asks for an ad before the picked skin is awarded.
 */
#pragma once

#include "screens/menus/gifts/SkinSubPanel.h"

/// The gift of a coin skin.
class SpecialGift_FreeSkinPurchase : public SkinSubPanel {
public:
    static void Describe(Schema<SpecialGift_FreeSkinPurchase>& schema);

    SpecialGift_FreeSkinPurchase() : SkinSubPanel("FreeSkin") {}

    void SetUp() override;
    void Claim() { ClaimForAd(); }

private:
    void Give() override;
};
