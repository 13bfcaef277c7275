#pragma once

#include <array>
#include <optional>

#include "engine/services/AdNetwork.h"

class Mailbox;

/// Stands in for an ad network: every ad is a placeholder, which `AdOverlay` draws.
class LocalAdNetwork : public AdNetwork {
public:
    static constexpr double CARD_SECONDS = 3;
    static constexpr int NO_FILL = 204;
    static constexpr int NO_NETWORK = -1009;
    static constexpr int NOT_DISPLAYED = -4205;

    /// How the ads of one format fare. Tests change this to provoke trouble.
    struct Conditions {
        double loadSeconds = 0.3;
        /// This many of the next loads fail.
        int failingLoads = 0;
        /// This many of the next shows fail.
        int failingShows = 0;
    };

    /// The full-screen ad that is up.
    struct Card {
        AdFormat format;
        double secondsLeft = CARD_SECONDS;

        bool IsWatched() const { return secondsLeft <= 0; }
    };

    struct Banner {
        Color background;
        bool isLoaded = false;
        bool isShown = false;
    };

    explicit LocalAdNetwork(Mailbox& mailbox) : mailbox(mailbox) {}

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized; }
    std::string GetConfiguration() const override { return "placeholder ads"; }

    void CreateBanner(const std::string& unit) override;
    void SetBannerBackground(const std::string& unit, Color color) override;
    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;

    void Load(AdFormat format, const std::string& unit) override;
    bool IsReady(AdFormat format, const std::string& unit) const override;
    void Show(AdFormat format, const std::string& unit) override;

    Conditions& ConditionsOf(AdFormat format) { return SlotOf(format).conditions; }
    /// Null while no banner is on the screen.
    const Banner* VisibleBanner() const { return banner && banner->isLoaded && banner->isShown ? &*banner : nullptr; }
    const std::optional<Card>& CurrentCard() const { return card; }

    /// Counts the card down. It stays up until it is closed.
    void RunCard(double elapsed);
    /// A rewarded card pays only when it was watched to the end.
    void CloseCard();

private:
    struct Slot {
        Conditions conditions;
        bool isLoading = false;
        bool isLoaded = false;
    };

    Slot& SlotOf(AdFormat format) { return slots[static_cast<size_t>(format)]; }
    Notices& NoticesOf(AdFormat format) { return format == AdFormat::Rewarded ? onRewarded : onInterstitial; }
    void FinishLoad(AdFormat format);
    void Post(AdFormat format, AdNotice notice, int errorCode = 0);

    Mailbox& mailbox;
    bool hasKey = false;
    bool isInitializing = false;
    bool isInitialized = false;
    std::array<Slot, 2> slots;
    std::optional<Banner> banner;
    std::optional<Card> card;
};
