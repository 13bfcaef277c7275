/*
 * Keeps the list of skins and the cards that show it, with a shared instance through which one
 * card can have them all refreshed.
 */
#pragma once

#include <vector>

#include "framework/panels/Panel.h"

class ScrollView;
class SpecialSkinButton;
struct ItemList;

/// The small shop of special skins, which cost counted ads.
class SpecialSkinPromotePanel : public Panel {
public:
    static inline Ref<SpecialSkinPromotePanel> Instance;

    static void Describe(Schema<SpecialSkinPromotePanel>& schema);

    void PostInit() override { Instance = this; }
    void SetUp();
    void Close() override;
    void Refresh();

private:
    void OnLoad() override;

    void Shuffle();

    const ItemList* skinList = nullptr;
    Ref<ScrollView> content;
    // Found under `content` on load, not named in the schema.
    std::vector<Ref<SpecialSkinButton>> buttons;
};
