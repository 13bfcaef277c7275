#pragma once

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

/// Marks a button that costs coins, and names its price tag.
class ShopCoinButton : public Component {
public:
    static void Describe(Schema<ShopCoinButton>& schema) { schema.Required("priceText", &ShopCoinButton::priceText); }

    Ref<Label> priceText;
};
