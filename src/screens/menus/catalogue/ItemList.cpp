/*
 * Looks up and filters the table by walking it from the front, so results come in table order and
 * a shared id finds its first entry.
 */
#include "screens/menus/catalogue/ItemList.h"

#include <algorithm>

#include "engine/content/Schema.h"

void ItemList::Describe(Schema<ItemList>& schema) {
    schema.Required("skinList", &ItemList::skinList);
}

std::vector<const Item*> ItemList::Get(int type) const {
    std::vector<const Item*> items;
    for (const Item& item : skinList) {
        // The pointers lead into `skinList` and hold only as long as that vector is not resized or
        // replaced.
        if (item.type == type && item.isActive) items.push_back(&item);
    }
    return items;
}

const Item* ItemList::GetItemByID(int id) const {
    const auto found = std::ranges::find(skinList, id, &Item::id);
    return found == skinList.end() ? nullptr : &*found;
}

int ItemList::GetItemIndexByID(int id) const {
    const Item* item = GetItemByID(id);
    // The distance from the start of the vector is the index. A miss gives 0 too, so 0 alone does
    // not prove a find.
    return item ? static_cast<int>(item - skinList.data()) : 0;
}

int ItemList::GetType(int id) const {
    const Item* item = GetItemByID(id);
    return item ? item->type : Item::PRIZE_SKIN;
}

std::vector<int> ItemList::LockedIds(int type, bool onlyActive) const {
    std::vector<int> ids;
    for (const Item& item : skinList) {
        if (item.type == type && (item.isActive || !onlyActive) && !item.IsOwned()) ids.push_back(item.id);
    }
    return ids;
}
