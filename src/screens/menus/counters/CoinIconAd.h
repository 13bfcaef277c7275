#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// The button that gives coins for a rewarded ad.
class CoinIconAd : public Component {
public:
    static void Describe(Schema<CoinIconAd>& schema);

    void Collect();

private:
    void Pay();

    AudioClip collectSFX;
};
