#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/effects/flights/Flight.h"

/// Flies keys and hearts between the level and their counters. Its icons stand still while time does.
class FlyEffect : public Component {
public:
    using Callback = std::function<void()>;

    /// The groups before it are the keys, by their id.
    static constexpr int HEARTS = 2;

    static inline Ref<FlyEffect> Instance;

    static void Describe(Schema<FlyEffect>& schema);

    /// Flies `count` icons of group `index`. `callback`, which may be empty, runs when the first arrives, even if both
    /// nodes and the caller are gone by then: it must hold `Ref`s, not `this`.
    void SetUp(int index, Node& from, Node& to, Callback callback, int count);
    /// Ends every flight, without its callback.
    void Clean();

private:
    void OnLoad() override;
    void OnCreate() override;
    Node& FreeIcon(int index);
    Routine DoGenerate(int index, FlightEnd from, FlightEnd to, Callback callback, int count);
    Routine DoFly(Flight flight, Callback callback);

    /// One for each group, with its icons as children.
    std::vector<Ref<Node>> holders;
    std::vector<std::vector<Ref<Node>>> listObjTransform;
};
