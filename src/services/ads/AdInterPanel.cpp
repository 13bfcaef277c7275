/*
 * Opens a house ad over the stopped game. `SetUp` checks its conditions, then stops time, lowers
 * the music and hides the coins; `Close` reverses those steps and restarts the interstitial wait
 * and level count. `OpenURL` opens the store page and then closes the panel the same way.
 */
#include "services/ads/AdInterPanel.h"

#include "engine/content/Schema.h"
#include "framework/audio/SoundManager.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/PrefInfo.h"
#include "services/MasterControl.h"
#include "services/ads/MasterAdsController.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr TimeSpan PAUSE_BETWEEN_ADS = TimeSpan::FromMinutes(3);
constexpr int FIRST_LEVEL = 50;
constexpr float LOWERED_MUSIC = 0.1f;

}  // namespace

void AdInterPanel::Describe(Schema<AdInterPanel>& schema) {
    schema.Extends<Panel>().Required("promotedApp", &AdInterPanel::promotedApp);
    schema.Operation("SetUp", &AdInterPanel::SetUp).Operation("OpenURL", &AdInterPanel::OpenURL);
}

void AdInterPanel::PostInit() {
    Instance = this;
    // The start lies three minutes ahead, so the first ad needs more than six minutes: after five
    // the difference is only two, which `SetUp` refuses.
    lastTime = DateTime::Now() + PAUSE_BETWEEN_ADS;
}

bool AdInterPanel::SetUp() {
    if (MasterControl::Instance->CheckAppInstallation(promotedApp)) return false;
    if (DateTime::Now() - lastTime <= PAUSE_BETWEEN_ADS) return false;
    if (PrefInfo::GetTotalUnlockedLevel(GameMode::Block) < FIRST_LEVEL) return false;

    lastTime = DateTime::Now();
    AnalyticsManager::Instance->LogEvent("OFFLINE_AD_SHOW");
    Show();
    // `ChangeVolumn` hands back the former volume, which `Close` restores.
    current = SoundManager::Instance->ChangeVolumn(LOWERED_MUSIC);
    Time::SetScale(0);
    CoinManager::Instance->Hide(-1);
    return true;
}

void AdInterPanel::Close() {
    MasterAdsController& ads = *MasterControl::Instance->adsController;
    Time::SetScale(1);
    ads.RestartInterstitialWait();
    SoundManager::Instance->ChangeVolumn(current);
    ads.ResetCountGame();
    CoinManager::Instance->Show(0);
    Panel::Close();
}

void AdInterPanel::OpenURL() {
    MasterControl::Instance->OpenURL(MasterControl::Instance->StorePage(promotedApp));
    Close();
    AnalyticsManager::Instance->LogEvent("OFFLINE_AD_CLICK");
}
