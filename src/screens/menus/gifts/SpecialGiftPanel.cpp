/*
 * Chooses a kind of gift, shows its page and stops game time until the panel is deactivated. The
 * timed SetUp filters and draws, then hands over to the typed one, which can also be called
 * directly and then skips the wait.
 */
#include "screens/menus/gifts/SpecialGiftPanel.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/device/Prefs.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/gifts/SubPanel.h"

namespace {

constexpr int SECONDS_BETWEEN_GIFTS = 90;
constexpr float CLOSE_BUTTON_DELAY = 2;

}  // namespace

void SpecialGiftPanel::Describe(Schema<SpecialGiftPanel>& schema) {
    schema.Extends<Panel>().Required("objs", &SpecialGiftPanel::objs).Required("closeBtn", &SpecialGiftPanel::closeBtn);
}

void SpecialGiftPanel::SetUp() {
    if (Time::Now() - lastTime < Prefs::GetInt("TimeBetweenPopup", SECONDS_BETWEEN_GIFTS)) return;
    const bool isOnTrial = PrefInfo::GetTrialSkin() != PrefInfo::NO_TRIAL;
    // `SkinVip` is the last kind, so ending at `SkinPurchase` leaves it out: during a trial the
    // draw is from 0 to 2, otherwise from 0 to 3.
    const GiftType lastKind = isOnTrial ? GiftType::SkinPurchase : GiftType::SkinVip;
    int kind = last;
    while (kind == last) kind = Random().Range(0, static_cast<int>(lastKind) + 1);
    SetUp(static_cast<GiftType>(kind));
}

void SpecialGiftPanel::SetUp(GiftType type) {
    Time::SetScale(0);
    last = static_cast<int>(type);
    lastTime = Time::Now();
    for (int kind = 0; kind < std::ssize(objs); ++kind) objs[kind]->SetActive(kind == last);
    Show();
    // A skin page with nothing to offer calls SetUp again from in here, which changes `last` and
    // the active page.
    objs[last]->SetUp();
    Restart(closeOffer, DoOfferClose());
}

Routine SpecialGiftPanel::DoOfferClose() {
    closeBtn->SetActive(false);
    // Counts real seconds, because game time stands still while the panel is open.
    co_await RealSeconds(CLOSE_BUTTON_DELAY);
    ActiveClose();
}

void SpecialGiftPanel::Deactive() {
    Panel::Deactive();
    Time::SetScale(1);
}

void SpecialGiftPanel::HideGiftBox() {
    if (giftBox) giftBox->SetActive(false);
    giftBox = nullptr;
}
