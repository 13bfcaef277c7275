/*
 * Carries the claim that the gift pages share: ad, close, give, log, then remove the box. The
 * event names tell a gift box in a level from the home screen.
 */
#include "screens/menus/gifts/SubPanel.h"

#include <fmt/core.h>

#include "framework/flow/Controller.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

std::string HomeEvent(std::string_view gift) {
    // For the gift "Coin" this gives "Mone_OpenGame_Coin" at a count of 1 and "Mone_BackPlay_Coin"
    // at any other.
    return fmt::format("Mone_{}_{}", Controller::Instance->backHomeCount == 1 ? "OpenGame" : "BackPlay", gift);
}

}  // namespace

void SubPanel::LogShown() const {
    const bool isFromBox = SpecialGiftPanel::Instance->giftBox;
    AnalyticsManager::Instance->LogEvent(isFromBox ? fmt::format("Mone_FreeGiftInGame_{}", gift) : HomeEvent(gift));
}

void SubPanel::ClaimForAd() {
    MasterControl::Instance->WatchAdFor(this, [this] {
        SpecialGiftPanel& panel = *SpecialGiftPanel::Instance;
        // It leaves the back key's stack before a notice goes on top.
        panel.Close();
        Give();
        AnalyticsManager::Instance->LogEvent(panel.giftBox ? fmt::format("Mone_Play_FreeGift_{}", gift)
                                                           : HomeEvent(gift) + "_Success");
        // Must come last, since the coin and heart gifts and the event above still read `giftBox`.
        panel.HideGiftBox();
    });
}
