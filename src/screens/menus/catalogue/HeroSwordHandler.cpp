/*
 * Keeps the sword in a hero preview's rig in step with the one the player carries: enabling the
 * node starts a routine that subscribes to the shared event, and disabling it drops the
 * subscription.
 */
#include "screens/menus/catalogue/HeroSwordHandler.h"

#include "engine/animation/Rig.h"
#include "engine/content/Schema.h"
#include "framework/progress/PrefInfo.h"
#include "screens/menus/catalogue/Wardrobe.h"

void HeroSwordHandler::Describe(Schema<HeroSwordHandler>& schema) {
    schema.Field("overrideSword", &HeroSwordHandler::overrideSword);
}

void HeroSwordHandler::OnLoad() {
    anim = node->Get<Rig>();
    Require(anim, "a sword preview needs a Rig on its node");
}

Routine HeroSwordHandler::DoFollowCurrentSword() {
    co_await NextFrame();
    co_await NextFrame();
    updates = onUpdate.Subscribe([this](int current) { SetUp(current); });
    // With `overrideSword` set, the preview keeps its sword until a `SetUp` call or the next event
    // changes it.
    if (!overrideSword) SetUp(PrefInfo::GetCurrentSword());
}

void HeroSwordHandler::SetUp(int shown) {
    sword = shown;
    UpdateSword();
}

void HeroSwordHandler::UpdateSword() {
    Wardrobe::ShowSword(*anim, sword);
}
