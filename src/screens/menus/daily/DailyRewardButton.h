#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/motion/Easing.h"
#include "screens/menus/gifts/RewardData.h"

class Button;
class Image;
class Label;

/// One day of the daily reward.
class DailyRewardButton : public Component {
public:
    static void Describe(Schema<DailyRewardButton>& schema);

    void SetUp(const RewardData& data, bool canReiceved, bool didReceived, bool isToday, int day);
    void OnClaim();
    void OnDoubleReward();

    RewardData data;
    /// It has just been claimed, so the next `SetUp` offers to double it.
    bool isClaimed = false;

private:
    void OnFrame() override;

    void OfferDoubling();

    Ref<Image> iconImg;
    Ref<Label> rewardText;
    Ref<Label> dayText;
    Ref<Image> panelImg;
    // Its look when it can be claimed, has been claimed, is still to come, and can be doubled.
    Sprite currentSprite;
    Sprite lockSprite;
    Sprite unlockSprite;
    Sprite x2Sprite;
    Ref<Button> claimBtn;
    Ref<Node> claimButton;
    Ref<Node> x2Button;
    Ref<Node> receiveMarkObj;

    // Whether the day pulses, and whether its doubling button does.
    bool isPopUp = false;
    bool didReceived = false;
    Pulse pulse{1 / 15.0f, PI / 30};
};
