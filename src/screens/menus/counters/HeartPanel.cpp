/*
 * Offers one heart for an ad and shows one of two views, depending on whether the hearts are full.
 * `SetUp` fills the panel and subscribes to heart changes, so the heart that `Pay` adds can switch
 * the view while the panel is open. `Deactive` ends the subscription.
 */
#include "screens/menus/counters/HeartPanel.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/HeartManager.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float CLOSE_DELAY = 0.5f;

}  // namespace

void HeartPanel::Describe(Schema<HeartPanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("fullObj", &HeartPanel::fullObj).Required("normalObj", &HeartPanel::normalObj);
    schema.Required("outOfHeartSFX", &HeartPanel::outOfHeartSFX);
    schema.Operation("SetUp", &HeartPanel::SetUp).Operation("GetHeart", &HeartPanel::GetHeart);
}

void HeartPanel::SetUp() {
    OnUpdate(HeartManager::Instance->GetHeart());
    // `OnUpdate` has just chosen the view, so it has to run first. The sound plays only when
    // hearts are below the maximum.
    if (normalObj->IsActive()) SoundManager::Instance->PlaySFX(outOfHeartSFX);
    updates = HeartManager::onUpdate.Subscribe([this](int totalHeart) { OnUpdate(totalHeart); });
    Show();
}

void HeartPanel::OnUpdate(int totalHeart) {
    const bool isFull = totalHeart >= HeartManager::MAX_HEART;
    fullObj->SetActive(isFull);
    normalObj->SetActive(!isFull);
}

void HeartPanel::GetHeart() {
    MasterControl::Instance->WatchAdFor(this, &HeartPanel::Pay);
}

void HeartPanel::Pay() {
    HeartManager::Instance->AddHeart(1);
    AnalyticsManager::Instance->LogEvent("HEARTPANEL_REWARD_GETHEART");
    // The wait leaves the new heart count on show for half a second before the panel closes.
    Start(DoClose());
}

Routine HeartPanel::DoClose() {
    co_await RealSeconds(CLOSE_DELAY);
    Close();
}

void HeartPanel::Deactive() {
    updates = {};
    Panel::Deactive();
}
