#pragma once

#include <array>

#include "framework/panels/Panel.h"
#include "screens/menus/gifts/GiftType.h"

class SubPanel;

/// Offers one gift for an ad: now and then on the way home, and at a level's gift box. Time stands while it is open.
class SpecialGiftPanel : public Panel {
public:
    static inline Ref<SpecialGiftPanel> Instance;

    static void Describe(Schema<SpecialGiftPanel>& schema);

    void PostInit() override { Instance = this; }
    /// A gift of another kind than the last, unless that one was shown too short a while ago.
    void SetUp();
    void SetUp(GiftType type);
    void Deactive() override;
    void ActiveClose() { closeBtn->SetActive(true); }

    void SetGiftBox(Node* obj) { giftBox = obj; }
    void HideGiftBox();

    /// The box that opened it. Empty at home.
    Ref<Node> giftBox;

private:
    Routine DoOfferClose();

    std::array<Ref<SubPanel>, EnumNames(GiftType{}).size()> objs;
    Ref<Node> closeBtn;

    /// The `GiftType` that was shown last, and when, in game time.
    int last = -1;
    double lastTime = -1;
    RoutineId closeOffer{};
};
