#pragma once

#include "engine/scene/Component.h"

/// A screen's shortcuts to the spin, the daily gift and the two shops. The first two come with progress, and until then
/// the shop buttons move up into their places.
class ShopButtons : public Component {
public:
    static void Describe(Schema<ShopButtons>& schema);

    void Arrange(int clearedLevels);

    Ref<Node> spinBtn;
    Ref<Node> dailyGiftBtn;

private:
    void OnLoad() override;

    Ref<Node> skinShopBtnRT;
    Ref<Node> specialSkinShopBtnRT;
    /// The place of the second shop button while only the daily gift is missing.
    Ref<Node> specialSkinPosRT2;
    Vec2 defaultShopPos;
    Vec2 defaultSkinShopPos;
};
