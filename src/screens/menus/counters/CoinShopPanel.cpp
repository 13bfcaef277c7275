/*
 * Ties the banner to the panel: `SetUp` asks for it before the panel shows, and `Close` hides it
 * before the base class closes the panel.
 */
#include "screens/menus/counters/CoinShopPanel.h"

#include "engine/content/Schema.h"
#include "services/MasterControl.h"

void CoinShopPanel::Describe(Schema<CoinShopPanel>& schema) {
    schema.Extends<Panel>().Operation("SetUp", &CoinShopPanel::SetUp);
}

void CoinShopPanel::SetUp() {
    MasterControl::Instance->ShowBanner();
    Show();
}

void CoinShopPanel::Close() {
    MasterControl::Instance->HideBanner();
    Panel::Close();
}
