#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// The button that gives hearts for a rewarded ad.
class HeartIconAd : public Component {
public:
    static void Describe(Schema<HeartIconAd>& schema);

    void Collect();

private:
    void SendHearts();

    AudioClip collectSFX;
    /// One of them plays as the hearts arrive.
    std::vector<AudioClip> sfxs;
    Ref<Node> target;
};
