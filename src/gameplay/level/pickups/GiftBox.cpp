#include "gameplay/level/pickups/GiftBox.h"

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "framework/audio/SoundManager.h"

void GiftBox::Describe(Schema<GiftBox>& schema) {
    schema.Field("collectSFX", &GiftBox::collectSFX).Field("type", &GiftBox::type);
}

void GiftBox::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    // LATER SpecialGiftPanel: SpecialGiftPanel::Instance->giftBox = node; SpecialGiftPanel::Instance->SetUp(type);
    SoundManager::Instance->PlaySFX(collectSFX);
}
