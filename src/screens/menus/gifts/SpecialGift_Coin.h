/*
 * Opening the coin gift only logs it; claiming goes through an ad, after which the base class
 * calls Give.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "screens/menus/gifts/SubPanel.h"

/// The gift of coins.
class SpecialGift_Coin : public SubPanel {
public:
    static void Describe(Schema<SpecialGift_Coin>& schema);

    SpecialGift_Coin() : SubPanel("Coin") {}

    void SetUp() override { LogShown(); }
    void OnClaimCoin() { ClaimForAd(); }

private:
    void Give() override;

    AudioClip collectSFX;
};
