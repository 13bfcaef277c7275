/*
 * Opens the special gift panel for this box's type of gift when a hero touches it.
 */
#include "gameplay/level/pickups/GiftBox.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"

void GiftBox::Describe(Schema<GiftBox>& schema) {
    schema.Field("collectSFX", &GiftBox::collectSFX).Field("type", &GiftBox::type);
}

void GiftBox::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    // The panel is given the box before it is set up. Nothing here switches the box off, so a
    // further touch makes the offer again.
    SpecialGiftPanel::Instance->SetGiftBox(node);
    SpecialGiftPanel::Instance->SetUp(type);
    SoundManager::Instance->PlaySFX(collectSFX);
}
