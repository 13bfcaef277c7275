/*
 * Puts the missing amount into a localized sentence before it activates the panel, so that the
 * number of an earlier call is not seen.
 */
#include "screens/menus/counters/UINotEnoughCoins.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"

void UINotEnoughCoins::Describe(Schema<UINotEnoughCoins>& schema) {
    schema.Extends<Panel>().Required("coinText", &UINotEnoughCoins::coinText);
    schema.Operation("GotoShopBtClk", &UINotEnoughCoins::GotoShopBtClk);
}

void UINotEnoughCoins::SetUp(int coin) {
    coinText->SetText(Localization::Format("/Counters/OnlyNeed", coin));
    Active();
}
