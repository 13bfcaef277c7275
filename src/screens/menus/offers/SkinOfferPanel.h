#pragma once

#include <string>
#include <vector>

#include "framework/panels/Panel.h"

class Rig;
struct ItemList;

/// An offer about one skin of the catalogue, which a running hero wears.
class SkinOfferPanel : public Panel {
public:
    static void Describe(Schema<SkinOfferPanel>& schema);

protected:
    /// Opens with one of the skins, drawn at random, and logs `event`. False when there is none.
    bool OfferOneOf(const std::vector<int>& candidates, const std::string& event);
    /// Starts a trial of the skin for an ad, closes and logs `event`.
    void TryForAd(const std::string& event);

    Ref<Rig> blueAnim;
    const ItemList* itemList = nullptr;
    int skin = -1;
};
