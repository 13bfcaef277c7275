#pragma once

#include "engine/audio/AudioClip.h"
#include "gameplay/level/pickups/AdPickup.h"

/// Lets the heroes pull coins for a while.
class Magnet : public AdPickup {
public:
    static void Describe(Schema<Magnet>& schema);

    Magnet() : AdPickup({.freeKey = "FreeMagnetCollect", .eventName = "MAGNETCOLLECT", .isMagnet = true}) {}

private:
    void Grant() override;

    std::vector<AudioClip> sfxs;
};
