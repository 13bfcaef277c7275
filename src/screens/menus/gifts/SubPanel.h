#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// The page of `SpecialGiftPanel` for one kind of gift.
class SubPanel : public Component {
public:
    virtual void SetUp() {}
    void SetActive(bool value) { node->SetActive(value); }

protected:
    /// `gift` is its name in analytics events.
    explicit SubPanel(std::string_view gift) : gift(gift) {}

    void LogShown() const;
    /// Asks for an ad, and for that closes the panel, gives the gift and takes away its box.
    void ClaimForAd();

private:
    virtual void Give() = 0;

    std::string_view gift;
};
