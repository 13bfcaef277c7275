/*
 * Runs the gift bar up to the saved progress, gives the gift when the bar is full, and then drains
 * it. `SetUp` starts `DoCount`, which holds the result panel's buttons through `canClick` and
 * calls `DoGive` and `DoDrain` only for a full bar. The buttons are freed after the gift but
 * before the drain, which is mere show.
 */
#include "screens/level/result/RewardIcon.h"

#include "engine/content/Schema.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/progress/PrefInfo.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/menus/offers/RewardPanel.h"

namespace {

constexpr float COUNTED_CLEARS = 3;
constexpr float COUNT_DELAY = 0.3f;
constexpr float FILL_SPEED = 3;
constexpr float FULL_TIME = 1;
constexpr float DRAIN_SPEED = 4;

}  // namespace

void RewardIcon::Describe(Schema<RewardIcon>& schema) {
    schema.Required("progressImg", &RewardIcon::progressImg)
        .Required("progressText", &RewardIcon::progressText)
        .Required("ps", &RewardIcon::ps)
        .Field("require", &RewardIcon::require);
}

void RewardIcon::SetUp() {
    progress = static_cast<float>(PrefInfo::GetRewardProgress());
    // The count starts up to three clears back: a progress of 4 starts at 1, and one of 2 at 0.
    current = std::max(0.0f, progress - COUNTED_CLEARS);
    Draw(current);
    Start(DoCount());
}

void RewardIcon::Draw(float clears) {
    // With `require` at 4, 3 clears fill 0.75 and read 75%. Progress beyond `require` stays at
    // 100%.
    progressImg->fill = Clamp01(clears / static_cast<float>(require));
    progressText->SetText(fmt::format("{}%", static_cast<int>(progressImg->fill * 100)));
}

Routine RewardIcon::DoCount() {
    ResultPanel::Instance->canClick = false;
    co_await Seconds(COUNT_DELAY);
    while (current < progress) {
        // The cap makes the count land exactly on `progress`, which ends the loop.
        current = std::min(current + Time::Delta() * FILL_SPEED, progress);
        Draw(current);
        co_await NextFrame();
    }

    const bool isFull = current >= static_cast<float>(require);
    if (isFull) co_await DoGive();
    ResultPanel::Instance->canClick = true;
    if (isFull) co_await DoDrain();
}

Routine RewardIcon::DoGive() {
    ps->Play();
    co_await Seconds(FULL_TIME);
    // The gift must not take the place of another prize that is still on show.
    co_await RewardPanel::Instance->UntilClosed();
    // Cleared before the prize opens, so a count started from here on begins at 0 and does not
    // give the same gift again.
    PrefInfo::SetRewardProgress(0);
    RewardPanel::Instance->SetUp(RewardPanel::COINS, true);
    co_await RewardPanel::Instance->UntilClosed();
}

Routine RewardIcon::DoDrain() {
    for (; current >= 0; current -= Time::Delta() * DRAIN_SPEED) {
        Draw(current);
        co_await NextFrame();
    }
    // The loop's last frame may have drawn a little above 0.
    Draw(0);
}
