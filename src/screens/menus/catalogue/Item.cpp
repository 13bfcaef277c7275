/*
 * Answers questions about one catalogue entry by asking the saved progress each time. The entry
 * keeps no state of its own about the player, so a shared const `Item` is still right after an
 * unlock or a watched ad.
 */
#include "screens/menus/catalogue/Item.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "framework/progress/PrefInfo.h"
#include "framework/progress/SaturatingAdd.h"

void Item::Describe(Schema<Item>& schema) {
    schema.Required("id", &Item::id).Required("type", &Item::type).Field("price", &Item::price);
    schema.Required("icon", &Item::icon).Required("disableIcon", &Item::disableIcon);
    schema.Field("previewIcon", &Item::previewIcon).Field("name", &Item::name);
    schema.Field("isActive", &Item::isActive).Field("isSpin", &Item::isSpin).Field("isDailyGift", &Item::isDailyGift);
}

int Item::UnlockType() const {
    return IsSword() ? PrefInfo::SWORD : PrefInfo::SKIN;
}

bool Item::IsOwned() const {
    return PrefInfo::IsUnlocked(id, UnlockType());
}

bool Item::IsOnTrial() const {
    // A sword may share its id with the skin on trial, so the type is checked first.
    return !IsSword() && id == PrefInfo::GetTrialSkin();
}

bool Item::IsCurrent() const {
    return id == (IsSword() ? PrefInfo::GetCurrentSword() : PrefInfo::GetCurrentSkin());
}

bool Item::CountAd() const {
    // At the largest int the count stays there instead of wrapping to a negative one, which would
    // take back a paid item. With a price of 3, going from 2 to 3 gives true.
    PrefInfo::SetAdCount(id, type, SaturatingAdd(PrefInfo::GetAdCount(id, type), 1));
    return IsPaidInAds();
}

bool Item::IsPaidInAds() const {
    return PrefInfo::GetAdCount(id, type) >= price;
}

std::string Item::AdProgress() const {
    return fmt::format("{}/{}", PrefInfo::GetAdCount(id, type), price);
}
