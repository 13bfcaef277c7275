/*
 * Opens a shop of special skins: it fills a fixed set of cards from the catalogue, hides the spare
 * ones, shuffles their order on screen and shows a banner until Close. The cards are collected on
 * load and reused at each opening.
 */
#include "screens/menus/shop/SpecialSkinPromotePanel.h"

#include "engine/content/Assets.h"
#include "engine/content/Schema.h"
#include "engine/core/Random.h"
#include "engine/ui/controls/ScrollView.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/shop/SpecialSkinButton.h"
#include "services/MasterControl.h"

void SpecialSkinPromotePanel::Describe(Schema<SpecialSkinPromotePanel>& schema) {
    using Self = SpecialSkinPromotePanel;
    schema.Extends<Panel>();
    schema.Required("skinList", &Self::skinList).Required("content", &Self::content).Operation("SetUp", &Self::SetUp);
}

void SpecialSkinPromotePanel::OnLoad() {
    buttons = content->node->GetAllInChildren<SpecialSkinButton>();
    Require(skinList->Get(Item::AD_SKIN).size() <= buttons.size(), "there are more special skins than cards");
}

void SpecialSkinPromotePanel::SetUp() {
    const std::vector<const Item*> skins = skinList->Get(Item::AD_SKIN);
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->node->SetActive(i < skins.size());
        if (i < skins.size()) buttons[i]->SetUp(*skins[i]);
    }
    Shuffle();
    content->ScrollToStart();
    Show();
    MasterControl::Instance->ShowBanner();
}

// Moves cards on screen only: `buttons` keeps its order, so card i still gets skin i at the next
// SetUp. A draw of 0 moves leaves the order as it was.
void SpecialSkinPromotePanel::Shuffle() {
    for (int moves = Random().Range(0, static_cast<int>(buttons.size())); moves > 0; --moves) {
        Random().Pick(buttons)->node->SetSiblingIndex(0);
    }
}

void SpecialSkinPromotePanel::Close() {
    MasterControl::Instance->HideBanner();
    Panel::Close();
}

void SpecialSkinPromotePanel::Refresh() {
    for (SpecialSkinButton* button : buttons) {
        // A card that was never dealt a skin has no item to read.
        if (button->item) button->Refresh();
    }
}
