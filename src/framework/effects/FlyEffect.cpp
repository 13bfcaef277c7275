/*
 * Flies icons from one node to another, with a routine for each icon. `SetUp` starts a generator
 * that launches an icon every 0.1 to 0.2 seconds, and each flight appears, travels, calls back if
 * it holds the callback, and swells while it fades. An icon's active state is the only mark that
 * it is taken: `FreeIcon` looks for an inactive one, and a flight releases its icon by hiding it.
 */
#include "framework/effects/FlyEffect.h"

#include "engine/content/Schema.h"
#include "engine/core/Random.h"

namespace {

constexpr float SCATTER = 2.4f;
constexpr float SWOLLEN = 2.4f;
constexpr float SWELL_EASING = 0.25f;

}  // namespace

void FlyEffect::Describe(Schema<FlyEffect>& schema) {
    schema.Required("holders", &FlyEffect::holders).Operation("Clean", &FlyEffect::Clean);
}

void FlyEffect::OnLoad() {
    for (const Node* holder : holders) Require(holder && holder->ChildCount() > 0, "every holder needs an icon");
}

void FlyEffect::OnCreate() {
    Instance = this;
    for (const Node* holder : holders) {
        auto& icons = listObjTransform.emplace_back();
        for (Node& icon : holder->Children()) icons.push_back(&icon);
    }
}

void FlyEffect::SetUp(int index, Node& from, Node& to, Callback callback, int count) {
    Start(DoGenerate(index, FlightEnd(from), FlightEnd(to), std::move(callback), count));
}

void FlyEffect::Clean() {
    StopAllRoutines();
    for (const auto& icons : listObjTransform) {
        for (Node* icon : icons) icon->SetActive(false);
    }
}

Node& FlyEffect::FreeIcon(int index) {
    auto& icons = listObjTransform.at(index);
    for (Node* icon : icons) {
        if (!icon->IsActive()) return *icon;
    }
    // With every icon in flight, the first is copied under the same holder and joins the list, so
    // later flights can use the copy too.
    return *icons.emplace_back(&icons.front()->Copy(*holders[index]));
}

Routine FlyEffect::DoGenerate(int index, FlightEnd from, FlightEnd to, Callback callback, int count) {
    for (int i = 0; i < count; ++i) {
        // The exchange leaves `callback` empty after the first pass, so only the first icon
        // carries it.
        Start(DoFly({FreeIcon(index), from, to, NextStep()}, std::exchange(callback, nullptr)));
        co_await Seconds(Random().Range(0.1f, 0.2f));
    }
}

Routine FlyEffect::DoFly(Flight flight, Callback callback) {
    Node& icon = flight.icon;
    icon.opacity = 1;
    icon.SetSmoothed(true);
    co_await flight.Appear({}, true);
    co_await flight.Travel(Random().Range(1.0f, 1.4f), SCATTER);
    if (callback) callback();

    for (float alpha = 1; icon.LocalScale().x < SWOLLEN; alpha = Lerp(alpha, 0, SWELL_EASING)) {
        icon.SetPosition(flight.to.Position());
        // Closes a quarter of the gap at each step: 1, 1.36, 1.63 and so on. It aims 0.03 beyond
        // `SWOLLEN`, because easing towards the limit itself would only creep up on it and might
        // never end the loop.
        icon.SetLocalScale(Lerp(icon.LocalScale().x, SWOLLEN + 0.03f, SWELL_EASING));
        icon.opacity = alpha;
        co_await NextStep();
    }
    icon.SetActive(false);
}
