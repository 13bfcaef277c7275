/*
 * Plays the part of an ad network with delays and a little state for each format. A request
 * changes that state or is ignored, and its outcome reaches listeners through the mailbox. An ad
 * is loaded, then `Show` spends it and puts up the one card, which `RunCard` counts down and
 * `CloseCard` takes away. Initialising comes first, since `Load` does nothing until that has
 * finished.
 */
#include "platform/services/LocalAdNetwork.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "platform/services/Mailbox.h"

namespace {

constexpr double START_UP_SECONDS = 0.2;
constexpr double BANNER_LOAD_SECONDS = 0.3;

bool TakeOne(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}

}  // namespace

void LocalAdNetwork::SetSdkKey(const std::string& key) {
    hasKey = !key.empty();
}

void LocalAdNetwork::Initialize() {
    if (std::exchange(isInitializing, true)) return;
    if (!hasKey) Log::Info("Placeholder ads: started without a key");
    mailbox.Post(
        [this] {
            isInitialized = true;
            onInitialized.Raise();
        },
        START_UP_SECONDS);
}

void LocalAdNetwork::CreateBanner(const std::string&) {
    // Starts over: the new banner is unloaded and hidden, and needs `ShowBanner` again.
    banner = Banner{};
    mailbox.Post(
        [this] {
            banner->isLoaded = true;
            onBanner.Raise(AdNotice::Loaded, 0);
        },
        BANNER_LOAD_SECONDS);
}

void LocalAdNetwork::SetBannerBackground(const std::string&, Color color) {
    if (banner) banner->background = color;
}

void LocalAdNetwork::ShowBanner(const std::string&) {
    if (banner) banner->isShown = true;
}

void LocalAdNetwork::HideBanner(const std::string&) {
    if (banner) banner->isShown = false;
}

void LocalAdNetwork::Load(AdFormat format, const std::string&) {
    Slot& slot = SlotOf(format);
    if (!isInitialized || std::exchange(slot.isLoading, true)) return;
    mailbox.Post([this, format] { FinishLoad(format); }, slot.conditions.loadSeconds);
}

bool LocalAdNetwork::IsReady(AdFormat format, const std::string&) const {
    return slots[static_cast<size_t>(format)].isLoaded;
}

void LocalAdNetwork::Show(AdFormat format, const std::string&) {
    Slot& slot = SlotOf(format);
    // The order matters: a loaded ad is spent even when the show fails, but a planned failure is
    // used up only if an ad was loaded and no card was up.
    if (!std::exchange(slot.isLoaded, false) || card || TakeOne(slot.conditions.failingShows)) {
        Post(format, AdNotice::DisplayFailed, NOT_DISPLAYED);
        return;
    }
    card = Card{format};
    Post(format, AdNotice::Displayed);
}

void LocalAdNetwork::RunCard(double elapsed) {
    if (card) card->secondsLeft = std::max(0.0, card->secondsLeft - elapsed);
}

void LocalAdNetwork::CloseCard() {
    if (!card) return;
    // The card is cleared last, since each notice takes its format from it.
    if (card->format == AdFormat::Rewarded && card->IsWatched()) Post(card->format, AdNotice::RewardReceived);
    Post(card->format, AdNotice::RevenuePaid);
    Post(card->format, AdNotice::Hidden);
    card.reset();
}

void LocalAdNetwork::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    // Cleared before the notice, so that a listener may call `Load` again at once.
    slot.isLoading = false;
    const bool isOnline = Device::Get().IsOnline();
    // Offline, the load fails without using up a planned failure.
    slot.isLoaded = isOnline && !TakeOne(slot.conditions.failingLoads);
    if (slot.isLoaded) {
        NoticesOf(format).Raise(AdNotice::Loaded, 0);
    } else {
        NoticesOf(format).Raise(AdNotice::LoadFailed, isOnline ? NO_FILL : NO_NETWORK);
    }
}

void LocalAdNetwork::Post(AdFormat format, AdNotice notice, int errorCode) {
    mailbox.Post([this, format, notice, errorCode] { NoticesOf(format).Raise(notice, errorCode); });
}
