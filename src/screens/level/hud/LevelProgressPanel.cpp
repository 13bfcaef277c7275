/*
 * Animates a chapter's bar and dots up to the running level. `DoSetUp` empties both, waits
 * briefly, then lets the bar grow with time while the dots follow its fill. The closing steps
 * replace that estimate with the exact place.
 */
#include "screens/level/hud/LevelProgressPanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "framework/flow/Chapter.h"
#include "framework/flow/GameController.h"

namespace {

constexpr float FILL_DELAY = 0.2f;
constexpr float DOTS_PER_SECOND = 10;

}  // namespace

void ProgressIcon::Describe(Schema<ProgressIcon>& schema) {
    schema.Required("image", &ProgressIcon::image)
        .Required("currentSprite", &ProgressIcon::currentSprite)
        .Required("passSprite", &ProgressIcon::passSprite)
        .Required("lockSprite", &ProgressIcon::lockSprite);
}

void ProgressIcon::Set(bool isCurrent, bool isLocked) {
    image->sprite = isCurrent ? currentSprite : isLocked ? lockSprite : passSprite;
}

void LevelProgressPanel::Describe(Schema<LevelProgressPanel>& schema) {
    schema.Required("progressBar", &LevelProgressPanel::progressBar);
}

void LevelProgressPanel::OnLoad() {
    icons = node->GetAllInChildren<ProgressIcon>();
    Require(icons.size() == LEVELS_PER_CHAPTER, "there must be a dot for every level of a chapter");
}

Routine LevelProgressPanel::DoSetUp() {
    const int place = PlaceInChapter(GameController::Instance->currentLevel);
    // The first level has place 0 and an empty bar, so the loop is skipped; the last level of a
    // chapter gives 1, a full bar.
    const float target = static_cast<float>(place) / (LEVELS_PER_CHAPTER - 1);
    float& fill = progressBar->fill;

    fill = 0;
    ShowPassed(0);
    co_await Seconds(FILL_DELAY);
    while (fill < target) {
        fill += Time::Delta();
        // A fill of 0.35 marks (int)3.5 = 3 dots as passed.
        ShowPassed(static_cast<int>(fill * DOTS_PER_SECOND));
        co_await NextFrame();
    }
    // The last frame can overshoot the target, and the dots were only estimated from the fill.
    fill = target;
    ShowPassed(place);
    // Must follow `ShowPassed`, which clears the current mark from all dots and leaves this one
    // locked.
    icons[place]->Set(true, false);
}

void LevelProgressPanel::ShowPassed(int count) {
    for (int i = 0; i < std::ssize(icons); ++i) icons[i]->Set(false, i >= count);
}
