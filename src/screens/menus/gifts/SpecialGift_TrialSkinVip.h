#pragma once

#include "screens/menus/gifts/SkinSubPanel.h"

/// The gift of an ad skin's trial.
class SpecialGift_TrialSkinVip : public SkinSubPanel {
public:
    static void Describe(Schema<SpecialGift_TrialSkinVip>& schema);

    SpecialGift_TrialSkinVip() : SkinSubPanel("TrialSkin") {}

    void SetUp() override;
    void OnTry() { ClaimForAd(); }

private:
    void Give() override;
};
