#pragma once

#include <map>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "framework/effects/flights/Flight.h"

class Label;
class ParticleSystem;
class SpriteRenderer;

/// Bursts coins or gems out of a button and flies them to a counter, in real time. Counters carry a `RewardTarget`.
class RewardEffect : public Component {
public:
    /// The entries of `sprites`.
    static constexpr int COIN = 0;
    static constexpr int GEM = 1;

    static inline Ref<RewardEffect> Instance;

    static void Describe(Schema<RewardEffect>& schema);

    /// Flies up to ten icons to the counter with the index `target`, after `delay` seconds. Ignored while an earlier
    /// burst is still giving off icons.
    void SetUp(int amount, Node& from, bool quick, int target, float delay, int sprite);
    /// Pops up "+amount" in a shower of coins.
    void ShowCoinPS(float amount);

private:
    void OnCreate() override;
    void AddIcon(Node& icon);
    void FindTargets();
    Routine DoGenerate(int count, FlightEnd from, FlightEnd to, bool quick, float delay, int sprite);
    Routine DoFly(Flight flight);

    Ref<Node> holderCoin;
    Ref<Node> coinTemplate;
    /// By index, as found for the last burst.
    std::map<int, Ref<Node>> targets;
    std::vector<Ref<SpriteRenderer>> listImg;
    std::vector<Ref<Node>> listCoinTransform;
    std::vector<Sprite> sprites;
    bool isActive = false;
    Ref<ParticleSystem> coinPS;
    Ref<Label> amountText;
    std::vector<RoutineId> flights;
    RoutineId textAnimation{};
};
