#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "screens/menus/gifts/GiftType.h"

/// Offers a special gift at every touch, until the gift is taken.
class GiftBox : public Component {
public:
    static void Describe(Schema<GiftBox>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    AudioClip collectSFX;
    GiftType type = GiftType::Coin;
};
