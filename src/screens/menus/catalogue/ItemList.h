#pragma once

#include <vector>

#include "screens/menus/catalogue/Item.h"

/// A table of skins and swords. The whole catalogue is `tables/items.yaml`.
///
/// A skin and a sword may share an id, and a lookup by id takes the first: skins come before swords.
struct ItemList {
    static void Describe(Schema<ItemList>& schema);

    int Count() const { return static_cast<int>(skinList.size()); }
    /// The active entries of a type.
    std::vector<const Item*> Get(int type) const;
    /// The entry at the position `id`.
    const Item& Get(int id, int /*type*/) const { return skinList.at(id); }
    /// Null when there is none.
    const Item* GetItemByID(int id) const;
    /// 0 when there is none.
    int GetItemIndexByID(int id) const;
    /// `Item::PRIZE_SKIN` when there is none.
    int GetType(int id) const;

    /// The ids of the entries of a type that the player does not own, for an offer to draw from.
    std::vector<int> LockedIds(int type, bool onlyActive = false) const;

    std::vector<Item> skinList;
};
