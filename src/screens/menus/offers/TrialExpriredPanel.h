#pragma once

#include <vector>

#include "screens/menus/offers/SkinOfferPanel.h"

class Image;
class Label;
struct Item;

/// When a trial has run out, offers to keep the skin or to try it again.
class TrialExpriredPanel : public SkinOfferPanel {
public:
    static inline Ref<TrialExpriredPanel> Instance;

    static void Describe(Schema<TrialExpriredPanel>& schema);

    void PostInit() override { Instance = this; }
    /// Opens for the skin that is still saved as on trial, if the catalogue has it.
    void SetUp();
    void ShowClose() { closeBtn->SetActive(true); }

    void OnPurchaseCoin();
    void OnPurchaseAd();
    void OnTry() { TryForAd("Mone_Endgame_ReTrial_Continue"); }
    void NoThank();

private:
    int CoinPrice() const;
    void CountAd();
    void Keep();

    Ref<Image> iconImg;
    Ref<Label> adCountText;
    Ref<Label> priceText;
    Ref<Node> adButton;
    Ref<Node> coinBtn;
    /// Beside a way to keep the skin, and alone.
    Ref<Node> tryBtn;
    Ref<Node> tryBtn2;
    Ref<Node> closeBtn;

    const Item* currentItem = nullptr;
    std::vector<int> coinPrices;
};
