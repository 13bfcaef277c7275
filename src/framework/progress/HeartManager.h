#pragma once

#include "engine/device/DateTime.h"
#include "engine/scene/Component.h"

/// The lives that are kept between levels. They come from rewards and pickups, never with time.
class HeartManager : public Component {
public:
    static constexpr int MAX_HEART = 1000;

    static inline Ref<HeartManager> Instance;
    static inline Event<int> onUpdate;
    /// The change that was asked for, even where the cap cut it.
    static inline Event<int> onAdded;
    static inline Event<TimeSpan> onUpdateTime;
    static inline float REFILL_TIME = 20;

    static void Describe(Schema<HeartManager>& schema);

    void AddHeart(int amount);
    /// Does nothing without a heart.
    void UseHeart();
    int GetHeart() const { return currentHeart; }

    TimeSpan GetTimeLeft() const { return span; }
    /// Sets `REFILL_TIME` by how far the player has come.
    void CheckRefillTime();

    int currentHeart = 0;

private:
    void OnLoad() override;
    void OnCreate() override { Instance = this; }
    void OnStart() override;

    std::vector<int> levels;
    std::vector<float> refillRates;
    TimeSpan span;
};
