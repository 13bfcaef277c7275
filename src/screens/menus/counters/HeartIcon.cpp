/*
 * Shows the number of hearts and, on counters that have the labels for it, the time left to the
 * next refill. `HeartManager` events keep it current, and `OnEnable` reads the present values, so
 * it is right from the moment it appears. Additions pop up as a separate text.
 */
#include "screens/menus/counters/HeartIcon.h"

#include "engine/content/Schema.h"
#include "engine/ui/Label.h"
#include "framework/progress/HeartManager.h"
#include "screens/menus/counters/PlusText.h"

namespace {

constexpr int POP_HALF_WAVES = 1;

}  // namespace

void HeartIcon::Describe(Schema<HeartIcon>& schema) {
    schema.Order(1);
    schema.Required("amountText", &HeartIcon::amountText).Required("plusText", &HeartIcon::plusText);
    schema.Field("timeText", &HeartIcon::timeText).Field("timePanel", &HeartIcon::timePanel);
    schema.Field("moreIcon", &HeartIcon::moreIcon);
    schema.Operation("SetUp", &HeartIcon::SetUp).Operation("OnClick", &HeartIcon::OnClick);
}

void HeartIcon::OnLoad() {
    // `OnUpdateTime` uses `timePanel` whenever `timeText` is set, so a half-wired counter is
    // refused at load.
    Require(!timeText || timePanel, "a timeText needs a timePanel");
}

void HeartIcon::OnCreate() {
    Listen(HeartManager::onUpdate, &HeartIcon::OnUpdate);
    Listen(HeartManager::onUpdateTime, &HeartIcon::OnUpdateTime);
    Listen(HeartManager::onAdded, &HeartIcon::OnAdded);
}

void HeartIcon::OnEnable() {
    // This comes before the `OnUpdateTime` call below, which returns at once while the flag is
    // false.
    isActive = true;
    plusText->SetText("");
    OnUpdate(HeartManager::Instance->GetHeart());
    OnUpdateTime(HeartManager::Instance->GetTimeLeft());
}

void HeartIcon::OnUpdate(int totalHeart) {
    amountText->SetText(std::to_string(totalHeart));
    // The icon shows only while there is room for more hearts.
    if (moreIcon) moreIcon->SetActive(totalHeart < HeartManager::MAX_HEART);
}

void HeartIcon::OnUpdateTime(TimeSpan span) {
    if (!isActive || !timeText) return;
    const bool isFull = HeartManager::Instance->GetHeart() >= HeartManager::MAX_HEART;
    const int seconds = static_cast<int>(span.TotalSeconds());
    timePanel->SetActive(!isFull);
    // At full hearts a word replaces the countdown, and otherwise 125 seconds read "02:05".
    timeText->SetText(isFull ? Localization::Text("/Counters/Lives")
                             : fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60));
}

void HeartIcon::OnAdded(int amount) {
    ShowPlusText(amount);
}

void HeartIcon::ShowPlusText(int amount) {
    // An earlier pop is stopped before the new one starts, as both would animate the same label.
    StopAllRoutines();
    Start(PopPlusText(plusText, amount, "<sprite=1>", POP_HALF_WAVES));
}
