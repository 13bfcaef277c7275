#pragma once

#include "engine/audio/AudioClip.h"
#include "screens/menus/offers/SkinOfferPanel.h"

/// Offers a locked coin skin for one ad at the end of a level.
class FreePurchaseSkinPanel : public SkinOfferPanel {
public:
    static inline Ref<FreePurchaseSkinPanel> Instance;

    static void Describe(Schema<FreePurchaseSkinPanel>& schema);

    void PostInit() override { Instance = this; }
    /// False, and it stays closed, when there is nothing to offer.
    bool SetUp();
    void Claim();
    void OnClaim();

private:
    AudioClip rewardSFX;
};
