/*
 * Presents the hero with an offered sword and awards that sword after an ad. `SetUp` must run
 * first, as it stores the sword that `OnClaim` later gives away. `Claim` hands `WatchAdFor` a
 * callback that runs `OnClaim`.
 */
#include "screens/menus/offers/FreeSwordPanel.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/Fanfare.h"
#include "screens/menus/catalogue/HeroSwordHandler.h"
#include "screens/menus/catalogue/Wardrobe.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr float FLOURISH_DELAY = 1;
constexpr float WAVE_TIME = 1;

}  // namespace

void FreeSwordPanel::Describe(Schema<FreeSwordPanel>& schema) {
    schema.Extends<Panel>();
    schema.Required("anim", &FreeSwordPanel::anim).Required("rewardSFX", &FreeSwordPanel::rewardSFX);
    schema.Required("heroSwordHandler", &FreeSwordPanel::heroSwordHandler);
    schema.Operation("Claim", &FreeSwordPanel::Claim).Operation("OnClaim", &FreeSwordPanel::OnClaim);
}

void FreeSwordPanel::OnLoad() {
    anim->RequireClips({"sword/idle1", "sword/idle_sword", "sword/idle3", "sword/wavehand"});
}

void FreeSwordPanel::SetUp(int sword) {
    this->sword = sword;
    Show();
    Wardrobe::ShowSkin(*anim, PrefInfo::GetCurrentSkin());
    // Drops what an earlier showing left behind, such as the wave after a claim.
    anim->ClearTracks();
    anim->Loop(0, "sword/idle1");
    // The first idle loops without an end of its own, so the delay decides when the flourish
    // follows. That plays once and gives way to the last idle.
    anim->Queue(0, "sword/idle_sword", false, FLOURISH_DELAY);
    anim->QueueLoop(0, "sword/idle3");
    heroSwordHandler->SetUp(sword);
}

void FreeSwordPanel::Claim() {
    MasterControl::Instance->WatchAdFor(this, [this] {
        OnClaim();
        AnalyticsManager::Instance->LogEvent("Mone_Endgame_GetFreeSkin_Success");
    });
}

void FreeSwordPanel::OnClaim() {
    anim->Loop(0, "sword/wavehand");
    Wardrobe::AwardSword(sword);
    PlayFanfare(rewardSFX);
    // The panel may have been closed by now; the sword is awarded either way, and only an open
    // panel stays for the wave.
    if (IsShowing()) CallLater(&FreeSwordPanel::Close, WAVE_TIME);
}
