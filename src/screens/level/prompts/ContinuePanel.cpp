/*
 * Runs a short countdown, then reveals the heart and frees the replay button, and tells the asker
 * whether the hero goes on. OnFrame drives the clock, and an earned ad sets the result before
 * closing. Deactive delivers that result, which is a no unless the ad was earned.
 */
#include "screens/level/prompts/ContinuePanel.h"

#include "engine/content/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "framework/flow/GameController.h"
#include "framework/motion/Easing.h"
#include "screens/level/hud/GameUI.h"
#include "services/MasterControl.h"

namespace {

constexpr float COUNTDOWN = 3;
constexpr float SKIPPED_SECONDS = 1.5f;
constexpr float HEART_OVERSHOOT = 1.1f;

}  // namespace

void ContinuePanel::Describe(Schema<ContinuePanel>& schema) {
    schema.Extends<Panel>()
        .Required("timeImg", &ContinuePanel::timeImg)
        .Required("timeText", &ContinuePanel::timeText)
        .Required("timeObj", &ContinuePanel::timeObj)
        .Required("heartObj", &ContinuePanel::heartObj)
        .Required("replayBtn", &ContinuePanel::replayBtn);
    schema.Operation("Continue", &ContinuePanel::Continue)
        .Operation("Skip", &ContinuePanel::Skip)
        .Operation("ToHome", &ContinuePanel::ToHome)
        .Operation("Replay", &ContinuePanel::Replay);
}

void ContinuePanel::SetUp(Callback onAnswer) {
    if (GameUI::IsLevelOver()) return onAnswer(false);
    callback = std::move(onAnswer);
    result = false;
    isActive = true;
    timer = COUNTDOWN;
    timeImg->fill = 1;
    Show();
    timeObj->SetLocalScale(1);
    heartObj->SetLocalScale(0);
    replayBtn->SetUsable(false);
}

void ContinuePanel::Deactive() {
    Panel::Deactive();
    // The member is emptied before the call, so a second Deactive finds nothing to answer, and the
    // callback may itself open the panel again.
    if (const Callback answer = std::exchange(callback, nullptr)) answer(result);
}

void ContinuePanel::OnFrame() {
    // This flag means that the countdown runs, not that the panel is visible.
    if (!isActive) return;
    if (timer <= 0) {
        isActive = false;
        replayBtn->SetUsable(true);
        Start(DoPopUp());
        return;
    }
    timeImg->fill = timer / COUNTDOWN;
    timer -= Time::Delta();
    // The cast drops the fraction, so a count from 3 shows 2, 1 and 0, and the label changes only
    // when the whole second does.
    const int seconds = static_cast<int>(timer);
    if (std::exchange(last, seconds) != seconds) timeText->SetText(std::to_string(seconds));
}

Routine ContinuePanel::DoPopUp() {
    co_await EaseLocalScale(timeObj, {0, 0}, {0.3f});
    timeObj->SetLocalScale(0);
    co_await EaseLocalScale(heartObj, {HEART_OVERSHOOT, HEART_OVERSHOOT}, {0.25f});
    co_await EaseLocalScale(heartObj, {1, 1}, {0.3f});
}

void ContinuePanel::Skip() {
    // Two taps at the start take 3 to 1.5 and then to 0, and the next frame ends the countdown.
    timer = std::max(0.0f, timer - SKIPPED_SECONDS);
}

void ContinuePanel::Continue() {
    MasterControl::Instance->WatchAdFor(this, &ContinuePanel::OnEarned);
}

void ContinuePanel::OnEarned() {
    // The ad can report after the panel has gone, when the answer has already been given.
    if (!IsShowing()) return;
    result = true;
    Close();
}

void ContinuePanel::ToHome() {
    if (!IsShowing()) return;
    Close();
    GameController::Instance->GameOver();
}
