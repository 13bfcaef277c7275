/*
 * Shows whether a requested rewarded ad is still loading or has failed, and closes itself once one
 * is loaded. `SetUp` and `Retry` put it in the waiting look, during which `OnFrame` watches the
 * ads front; the front calls `OnFail` for the other look. The callback kept in `MasterControl`
 * lets `Retry` repeat the request.
 */
#include "services/ads/AdProgressPanel.h"

#include "engine/content/Schema.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/Localization.h"
#include "services/MasterControl.h"
#include "services/ads/MasterAdsController.h"

namespace {

/// Before the ad front, which forgets a loaded ad in the frame it shows it.
constexpr int ORDER = -1;
constexpr float SPIN_PER_FRAME = 2;

}  // namespace

void AdProgressPanel::Describe(Schema<AdProgressPanel>& schema) {
    schema.Extends<Panel>()
        .Order(ORDER)
        .Required("messageText", &AdProgressPanel::messageText)
        .Required("closeXBtn", &AdProgressPanel::closeXBtn)
        .Required("closeBtn", &AdProgressPanel::closeBtn)
        .Required("retryBtn", &AdProgressPanel::retryBtn)
        .Required("loading", &AdProgressPanel::loading)
        .Operation("Retry", &AdProgressPanel::Retry);
}

void AdProgressPanel::SetUp() {
    SetLoading(true);
    // A retry comes here with the panel already open.
    if (!IsShowing()) Show();
}

void AdProgressPanel::Retry() {
    MasterControl& services = *MasterControl::Instance;
    // Passes a copy of the registered callback, so the retry ends in the same reward.
    services.ShowRewardedAd(services.rewardCallBack);
    // Offline no request is made, and nothing would ever end the wait.
    if (services.HasInternet()) SetUp();
}

void AdProgressPanel::OnFrame() {
    if (!isLoading) return;
    loading->Rotate(SPIN_PER_FRAME);
    if (!MasterControl::Instance->adsController->currentLoadedRewardCtr) return;
    Log::Info("CLOSE AD PROGRESSPANEL");
    // Ends the watch, so the following frames do not try to close the panel again.
    isLoading = false;
    if (!IsClosing()) Close();
}

void AdProgressPanel::SetLoading(bool value) {
    isLoading = value;
    messageText->SetText(Localization::Text(isLoading ? "/Ads/WaitText" : "/Ads/NoAdText"));
    loading->SetActive(isLoading);
    closeXBtn->SetActive(isLoading);
    closeBtn->SetActive(!isLoading);
    retryBtn->SetActive(!isLoading);
}
