/*
 * Freezes the game while the player decides on an ad, then passes the ad's outcome to whoever
 * asked. SetUp sets the time scale to 0 and Deactive sets it back to 1.
 */
#include "screens/level/prompts/ConfirmAdPanel.h"

#include "engine/content/Schema.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

void ConfirmAdPanel::Describe(Schema<ConfirmAdPanel>& schema) {
    schema.Extends<Panel>()
        .Required("magnetObj", &ConfirmAdPanel::magnetObj)
        .Required("heartObj", &ConfirmAdPanel::heartObj)
        .Operation("WatchAd", &ConfirmAdPanel::WatchAd);
}

void ConfirmAdPanel::SetUp(Callback onAnswer, bool forMagnet) {
    Time::SetScale(0);
    isMagnet = forMagnet;
    magnetObj->SetActive(isMagnet);
    heartObj->SetActive(!isMagnet);
    callback = std::move(onAnswer);
    Show();
}

void ConfirmAdPanel::Deactive() {
    Panel::Deactive();
    Time::SetScale(1);
}

void ConfirmAdPanel::WatchAd() {
    Close();
    const char* event = isMagnet ? "REWARDAD_MAGNETCOLLECT" : "REWARDAD_HEARTCOLLECT";
    // The ad reports later, so the lambda takes copies of the callback and the event name; another
    // SetUp in between may replace both members. The callback must not be empty, since calling an
    // empty std::function throws.
    MasterControl::Instance->ShowRewardedAd([answer = callback, event](bool earned) {
        answer(earned);
        if (earned) AnalyticsManager::Instance->LogEvent(event);
    });
}
