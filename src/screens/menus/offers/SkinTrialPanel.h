#pragma once

#include "screens/menus/offers/SkinOfferPanel.h"

/// Offers a trial of a locked ad skin at the end of a level.
class SkinTrialPanel : public SkinOfferPanel {
public:
    static inline Ref<SkinTrialPanel> Instance;

    static void Describe(Schema<SkinTrialPanel>& schema);

    void PostInit() override { Instance = this; }
    /// False, and it stays closed, when there is nothing to offer.
    bool SetUp();
    void OnTry() { TryForAd("Mone_Endgame_TryNewSkin_Success"); }
};
