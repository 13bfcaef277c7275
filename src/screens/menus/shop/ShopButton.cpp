/*
 * Draws one cell of the shop and equips or unlocks its item. ShopPanel hands the same cells new
 * items on each change of tab, and SetUp then refreshes the whole look. A tap equips a usable item
 * first and then goes back through ShopPanel, which puts the item on the hero and marks all the
 * cells anew.
 */
#include "screens/menus/shop/ShopButton.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/catalogue/Item.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "screens/menus/shop/ShopPanel.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

/// A price up to this is a number of ads.
constexpr int MOST_ADS = 10;

}  // namespace

void ShopButton::Describe(Schema<ShopButton>& schema) {
    schema.Required("nameText", &ShopButton::nameText).Required("lockMark", &ShopButton::lockMark);
    schema.Required("iconImg", &ShopButton::iconImg);
    schema.Required("panelImg", &ShopButton::panelImg).Required("panel2Img", &ShopButton::panel2Img);
    schema.Required("lockSprite", &ShopButton::lockSprite).Required("lockPanelSprite", &ShopButton::lockPanelSprite);
    schema.Required("unlockSprite", &ShopButton::unlockSprite);
    schema.Required("unlockPanelSprite", &ShopButton::unlockPanelSprite);
    schema.Required("currentSprite", &ShopButton::currentSprite);
    schema.Required("currentPanelSprite", &ShopButton::currentPanelSprite);
    schema.Required("selectSFX", &ShopButton::selectSFX).Required("clickSFX", &ShopButton::clickSFX);
    schema.Operation("Preview", &ShopButton::Preview);
}

void ShopButton::SetUp(int itemId, int unlockType, const Item& shown) {
    id = itemId;
    type = unlockType;
    // Only points into the catalogue, so the item has to outlive its use by this cell.
    item = &shown;
    // An item on trial counts as unlocked and can be equipped by a tap, though it is not owned.
    isUnlocked = PrefInfo::IsUnlocked(id, type) || item->IsOnTrial();
    SetPreview(item->IsCurrent());
}

void ShopButton::SetPreview(bool isPreview) {
    // The preview mark outranks the unlocked look, which outranks the locked one.
    panel2Img->sprite = isPreview ? currentPanelSprite : isUnlocked ? unlockPanelSprite : lockPanelSprite;
    // This also resets the plate from the equipped item, so a caller that wants another plate
    // marked must call SetSelected afterwards.
    ShowState();
}

void ShopButton::SetSelected(bool isSelected) {
    panelImg->sprite = isSelected ? currentSprite : isUnlocked ? unlockSprite : lockSprite;
}

void ShopButton::ShowState() {
    iconImg->sprite = isUnlocked ? item->icon : item->disableIcon;
    // Has to follow the change of sprite, whose size it takes.
    iconImg->SetNativeSize();
    nameText->SetText(StateText());
    lockMark->SetActive(nameText->Text().empty());
    SetSelected(item->IsCurrent());
}

std::string ShopButton::StateText() const {
    if (isUnlocked) return Localization::Text(item->IsCurrent() ? "/Common/UsingText" : "/Common/SelectText");
    if (item->isDailyGift) return Localization::Text("/Common/DailyGift");
    if (item->isSpin) return Localization::Text("/Common/SpinNow");
    // A price of 3 means three ads and yields no text, so ShowState puts up the lock mark; a price
    // of 5000 yields "5000<sprite=0>".
    return item->price > MOST_ADS ? fmt::format("{}<sprite=0>", item->price) : "";
}

void ShopButton::Preview() {
    // Equipping comes before ShowOnHero, which redraws the cells and asks each item whether it is
    // the current one. A locked item is only shown.
    if (isUnlocked) item->IsSword() ? Wardrobe::CarrySword(id) : Wardrobe::WearSkin(id);
    SoundManager::Instance->PlaySFX(isUnlocked ? selectSFX : clickSFX);
    ShowOnHero();
}

void ShopButton::Unlock() {
    // Set by hand because the redraw started by ShowOnHero uses this flag and does not look up
    // ownership again.
    isUnlocked = true;
    item->IsSword() ? Wardrobe::AwardSword(id) : Wardrobe::AwardSkin(id);
    AnalyticsManager::Instance->LogEvent(fmt::format("SHOP_BUY_{}_{}", item->IsSword() ? "SWORD" : "HERO", id));
    ShowOnHero();
    SoundManager::Instance->PlaySFX(SFX::purchase);
}

void ShopButton::ShowOnHero() const {
    // The 0 stands in for a sword and is not used for marking, as a skin's cell is not on the
    // sword tab.
    item->IsSword() ? ShopPanel::Instane->PreviewSword(id) : ShopPanel::Instane->PreviewSkin(id, 0);
}
