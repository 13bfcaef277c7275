/*
 * Shows the spin and the daily gift once enough levels are cleared, and moves the two shop buttons
 * into whatever places are free. `OnLoad` has to run before `Arrange`, because it records the
 * original positions that the buttons return to once nothing is missing.
 */
#include "screens/menus/ShopButtons.h"

#include "engine/content/Schema.h"

namespace {

constexpr int LEVELS_FOR_SPIN = 3;
constexpr int LEVELS_FOR_DAILY_GIFT = 6;

}  // namespace

void ShopButtons::Describe(Schema<ShopButtons>& schema) {
    schema.Required("spinBtn", &ShopButtons::spinBtn)
        .Required("dailyGiftBtn", &ShopButtons::dailyGiftBtn)
        .Required("skinShopBtnRT", &ShopButtons::skinShopBtnRT)
        .Required("specialSkinShopBtnRT", &ShopButtons::specialSkinShopBtnRT)
        .Required("specialSkinPosRT2", &ShopButtons::specialSkinPosRT2);
}

void ShopButtons::OnLoad() {
    defaultShopPos = skinShopBtnRT->LocalPosition();
    defaultSkinShopPos = specialSkinShopBtnRT->LocalPosition();
}

void ShopButtons::Arrange(int clearedLevels) {
    spinBtn->SetActive(clearedLevels >= LEVELS_FOR_SPIN);
    dailyGiftBtn->SetActive(clearedLevels >= LEVELS_FOR_DAILY_GIFT);

    const auto place = [this](Vec2 shop, Vec2 specialShop) {
        skinShopBtnRT->SetLocalPosition(shop);
        specialSkinShopBtnRT->SetLocalPosition(specialShop);
    };
    // The spin comes first, so while it is hidden the gift is too, and both places are free. With
    // 2 cleared levels the shops take those places, with 3 to 5 only the gift's, and from 6 on
    // they stand in their own.
    if (!spinBtn->IsActive()) {
        place(spinBtn->LocalPosition(), dailyGiftBtn->LocalPosition());
    } else if (!dailyGiftBtn->IsActive()) {
        place(dailyGiftBtn->LocalPosition(), specialSkinPosRT2->LocalPosition());
    } else {
        place(defaultShopPos, defaultSkinShopPos);
    }
}
