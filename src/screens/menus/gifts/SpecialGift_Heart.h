#pragma once

#include "engine/audio/AudioClip.h"
#include "screens/menus/gifts/SubPanel.h"

/// The gift of hearts, which count when the first has flown to the counter.
class SpecialGift_Heart : public SubPanel {
public:
    static void Describe(Schema<SpecialGift_Heart>& schema);

    SpecialGift_Heart() : SubPanel("Heart") {}

    void SetUp() override { LogShown(); }
    void OnClaimHeart() { ClaimForAd(); }

private:
    void Give() override;

    AudioClip collectSFX;
    AudioClip heartSFX;
    /// The counter on the home screen.
    Ref<Node> heartTarget;
};
