#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// Adds to the level's earnings when a hero touches it.
class Coin : public Component {
public:
    static void Describe(Schema<Coin>& schema);

    /// Puts it on the layer that the magnet pulls.
    void DelayActive();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<AudioClip> sfxs;
    /// For this long after its creation it cannot be taken.
    float delayActive = 0.3f;
    double time = 0;
    /// Its worth in hundreds.
    float value = 1;
};

/// The impulse that throws a coin: up to `sideways` either way, and upward between the two limits.
struct CoinToss {
    float sideways;
    float leastUp;
    float mostUp;
};

/// Throws a `pickups/loose_coin` that is switched on.
void TossCoin(Node& coin, CoinToss toss);
/// Throws coins from the pool.
void DropCoins(Vec2 from, int count, CoinToss toss);
