/*
 * Holds a card's view nodes and a borrowed item whose state decides which button shows.
 */
#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
struct Item;

/// One skin's card in the shop of special skins.
class SpecialSkinButton : public Component {
public:
    static void Describe(Schema<SpecialSkinButton>& schema);

    void SetUp(const Item& skin);
    void Refresh();
    void ShowAd();
    void Select();

    // SetUp must run before Refresh, ShowAd or Select, which read through this pointer.
    const Item* item = nullptr;

private:
    void CheckUnlock();

    Ref<Label> adCountText;
    Ref<Image> icon;
    Ref<Node> adBtn;
    Ref<Node> selectBtn;
    Ref<Node> selectedBtn;
    Ref<Node> comingSoonBtn;
};
