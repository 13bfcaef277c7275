/*
 * Sends a burst of up to ten icons from a node to a counter, and separately pops up an amount as
 * text. `SetUp` clears away what is left of the last burst, looks the counter up afresh and starts
 * `DoGenerate`, which launches one `DoFly` for each icon. An icon has the same position in
 * `listCoinTransform` and `listImg`, so both lists must grow together, as `AddIcon` makes them.
 * `isActive` covers the delay and the launches but not the flights that are still in the air
 * afterwards.
 */
#include "framework/effects/RewardEffect.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "framework/effects/flights/RewardTarget.h"
#include "framework/effects/text/PopUp.h"

namespace {

constexpr int MAX_ICONS = 10;
constexpr float QUICK_BURST_SECONDS = 0.3f;
constexpr float BURST_SECONDS = 0.9f;
constexpr float START_SCATTER = 0.1f;
constexpr float SHRINKING = 0.5f;

}  // namespace

void RewardEffect::Describe(Schema<RewardEffect>& schema) {
    schema.Required("holderCoin", &RewardEffect::holderCoin)
        .Required("coinTemplate", &RewardEffect::coinTemplate)
        .Required("sprites", &RewardEffect::sprites)
        .Required("coinPS", &RewardEffect::coinPS)
        .Required("amountText", &RewardEffect::amountText);
}

void RewardEffect::OnCreate() {
    Instance = this;
    for (Node& icon : holderCoin->Children()) AddIcon(icon);
}

void RewardEffect::AddIcon(Node& icon) {
    listCoinTransform.push_back(&icon);
    listImg.push_back(icon.GetInChildren<SpriteRenderer>());
    Require(listImg.back() != nullptr, "every icon needs a SpriteRenderer");
}

void RewardEffect::FindTargets() {
    targets.clear();
    World::Get().Root().ForEach<RewardTarget>([this](const RewardTarget& counter) {
        Ref<Node>& target = targets[counter.index];
        // A live counter replaces whatever was found before it, so the last live one visited wins.
        // A counter that is not live is kept only until a live one with its index turns up.
        if (!target || counter.node->IsLive()) target = counter.node;
    });
}

void RewardEffect::SetUp(int amount, Node& from, bool quick, int target, float delay, int sprite) {
    if (isActive) return;
    // Icons of the last burst may still be flying, and the new one uses the same icons from the
    // first on. Their routines are stopped before that, or two flights would move one icon. This
    // also happens when `amount` is 0 or less.
    for (const RoutineId flight : flights) Stop(flight);
    flights.clear();
    for (Node* icon : listCoinTransform) icon->SetActive(false);
    if (amount <= 0) return;

    FindTargets();
    if (!targets.contains(target)) return Log::Error("No counter is reward target {}", target);
    isActive = true;
    Start(DoGenerate(std::min(MAX_ICONS, amount), FlightEnd(from), FlightEnd(*targets[target]), quick, delay, sprite));
}

Routine RewardEffect::DoGenerate(int count, FlightEnd from, FlightEnd to, bool quick, float delay, int sprite) {
    co_await RealSeconds(delay);
    // The launches share a fixed time, so more icons follow each other faster: in a slow burst ten
    // start 0.09 seconds apart and three 0.3. `SetUp` lets no count below 1 through, so the
    // division is never by zero.
    const float step = (quick ? QUICK_BURST_SECONDS : BURST_SECONDS) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // `i` rises by one at a time, so a single copy here is enough to keep it within both
        // lists.
        if (i == std::ssize(listCoinTransform)) AddIcon(coinTemplate->Copy(*holderCoin));
        listImg[i]->sprite = sprites.at(sprite);
        flights.push_back(Start(DoFly({*listCoinTransform[i], from, to, NextFrame()})));
        co_await RealSeconds(step);
    }
    isActive = false;
}

Routine RewardEffect::DoFly(Flight flight) {
    co_await flight.Appear(Random().InUnitCircle() * START_SCATTER, false);
    co_await flight.Travel(Random().Range(1.7f, 2.0f), 0);

    Node& icon = flight.icon;
    while (icon.LocalScale().x > 0) {
        icon.SetLocalScale(MoveTowards(icon.LocalScale(), {}, SHRINKING));
        co_await NextFrame();
    }
    icon.SetActive(false);
}

void RewardEffect::ShowCoinPS(float amount) {
    amountText->SetText(fmt::format("+{}<sprite=0>", amount));
    coinPS->Play();
    Restart(textAnimation, PopUp::Play(*amountText, {.color = amountText->color, .tick = NextStep()}));
}
