#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;
struct Item;

/// A cell of the shop's grid: a card with the item's picture, and below it a plate with its state.
class ShopButton : public Component {
public:
    static void Describe(Schema<ShopButton>& schema);

    void SetUp(int id, int type, const Item& item);
    /// Shows the item on the shop's hero, and equips it if it may be used.
    void Preview();
    /// Gives the item to the player, and equips it.
    void Unlock();
    /// Marks the card.
    void SetPreview(bool isPreview);
    /// Marks the plate.
    void SetSelected(bool isSelected);

    int id = 0;
    /// The unlock type.
    int type = 0;
    const Item* item = nullptr;
    /// It is owned, or on trial.
    bool isUnlocked = false;

private:
    void ShowState();
    std::string StateText() const;
    void ShowOnHero() const;

    Ref<Label> nameText;
    /// Stands in for an empty `nameText`.
    Ref<Node> lockMark;
    Ref<Image> iconImg;
    Ref<Image> panelImg;
    Sprite lockSprite;
    Sprite unlockSprite;
    Sprite currentSprite;
    Ref<Image> panel2Img;
    Sprite lockPanelSprite;
    Sprite unlockPanelSprite;
    Sprite currentPanelSprite;
    AudioClip selectSFX;
    AudioClip clickSFX;
};
