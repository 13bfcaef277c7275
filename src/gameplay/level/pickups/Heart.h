#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/level/pickups/AdPickup.h"

/// Three more lives.
class Heart : public AdPickup {
public:
    static void Describe(Schema<Heart>& schema);

    Heart() : AdPickup({.freeKey = "FreeHeart", .eventName = "HEARTCOLLECT", .isMagnet = false}) {}

    /// Pays when the first flying heart arrives, which the pickup need not live to see.
    static void AddHeart(AudioClip sfx);

private:
    void Grant() override;

    std::vector<AudioClip> sfxs;
    AudioClip collectSFX;
};
