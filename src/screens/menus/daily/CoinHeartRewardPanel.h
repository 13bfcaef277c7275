#pragma once

#include <functional>

#include "engine/graphics/Sprite.h"
#include "framework/panels/Panel.h"
#include "screens/menus/gifts/RewardData.h"

class Image;
class Label;

/// Shows a prize of coins or hearts, and offers twice as much for an ad.
class CoinHeartRewardPanel : public Panel {
public:
    /// Called once: with true when this panel has paid the doubled prize, with false when the caller is to pay.
    using Callback = std::function<void(bool isDoubled)>;

    static inline Ref<CoinHeartRewardPanel> Instance;

    static void Describe(Schema<CoinHeartRewardPanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp(const RewardData& rewardData, Callback callback);
    void ClaimBonus();
    /// Pays the doubled prize, unless the prize has been paid.
    void Claim();
    void ShowClose() { closeBtn->SetActive(true); }
    void DelayClose() { Close(); }
    void Close() override;

private:
    Ref<Label> rewardText;
    Ref<Label> bonusText;
    Ref<Image> icon;
    Sprite coinSprite;
    Sprite heartSprite;
    Ref<Node> closeBtn;
    Ref<Node> heartTarget;

    RewardData rewardData;
    Callback callback;
    /// The callback has been called.
    bool isClaimed = true;
    bool isDoubled = false;
    /// Counts the prizes shown, so that a late ad cannot double a later one.
    int prizeNumber = 0;
};
