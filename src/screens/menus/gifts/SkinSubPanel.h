#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "screens/menus/gifts/SubPanel.h"

class Rig;
struct ItemList;

/// A gift that is about a skin the player lacks.
class SkinSubPanel : public SubPanel {
public:
    static void Describe(Schema<SkinSubPanel>& schema);

protected:
    using SubPanel::SubPanel;

    /// Shows one of the skins that is not on trial. Without any, the gift turns into coins or hearts.
    void OfferOneOf(std::vector<int> candidates);

    AudioClip rewardSFX;
    const ItemList* itemList = nullptr;
    int skin = -1;

private:
    Ref<Rig> blueAnim;
};
