/*
 * Leads from a hero's touch to the reward. A free pickup is collected at once; the others go
 * through a confirmation panel or straight to an ad, as the remote config decides. All routes end
 * in OnCollect, which lets the derived class pay through Grant.
 */
#include "gameplay/level/pickups/AdPickup.h"

#include <fmt/core.h>

#include "engine/content/Schema.h"
#include "engine/device/Prefs.h"
#include "engine/physics/Collider.h"
#include "framework/effects/EffectManager.h"
#include "framework/flow/GameController.h"
#include "screens/level/prompts/ConfirmAdPanel.h"
#include "services/MasterControl.h"
#include "services/analytics/AnalyticsManager.h"

void AdPickup::Describe(Schema<AdPickup>& schema) {
    schema.Field("isFree", &AdPickup::isFree);
}

void AdPickup::OnCreate() {
    // The flag belongs to the kind, so taking one free pickup hides the others of that kind
    // wherever they are created later.
    if (isFree && Prefs::GetInt(kind.freeKey) == 1) node->SetActive(false);
}

void AdPickup::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    if (isFree) {
        Prefs::SetInt(kind.freeKey, 1);
        OnCollect(true);
    } else if (AnalyticsManager::Instance->config.adConfirmPanel) {
        // The answer may come after the pickup is gone, so the callback holds a Ref and tests it
        // before use.
        const auto onAnswer = [self = Ref(this)](bool res) {
            if (self) self->OnCollect(res);
        };
        ConfirmAdPanel::Instance->SetUp(onAnswer, kind.isMagnet);
    } else {
        MasterControl::Instance->WatchAdFor(this, &AdPickup::OnAdEarned);
    }
}

void AdPickup::OnAdEarned() {
    OnCollect(true);
    // A heart logs REWARDAD_HEARTCOLLECT here, besides the event with the level that OnCollect
    // logs.
    AnalyticsManager::Instance->LogEvent(fmt::format("REWARDAD_{}", kind.eventName));
}

void AdPickup::OnCollect(bool res) {
    // Repeated touches can bring several answers. The first yes switches the node off, and this
    // test then turns the later ones away, so the reward is granted once.
    if (!res || !node->IsActive()) return;
    EffectManager::Instance->Get(EffectType::PickupSparkle).Active(node->Position());
    node->SetActive(false);
    Grant();
    const std::string level = AnalyticsManager::GetLevel(GameController::Instance->currentLevel);
    AnalyticsManager::Instance->LogEvent(fmt::format("{}_{}", kind.eventName, level));
}
