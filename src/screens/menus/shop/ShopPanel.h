#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "framework/panels/Panel.h"
#include "screens/menus/catalogue/Item.h"

class HeroSwordHandler;
class Label;
class Rig;
class ScrollView;
class ShopButton;
struct ItemList;

/// The catalogue in four tabs, one for each type of item, beside a hero who tries things on.
class ShopPanel : public Panel {
public:
    static inline Ref<ShopPanel> Instane;

    static void Describe(Schema<ShopPanel>& schema);

    void PostInit() override { Instane = this; }
    void SetUp();
    void Close() override;
    void Deactive() override;

    void ChangePage(int type);
    void PreviewSkin(int skin, int sword);
    void PreviewSword(int sword);
    void SetSelected(ShopButton& button);

    // For the previewed item.
    void BuySelected() { WatchAdForCurrent(&ShopPanel::CountAd); }
    void BuySelectedSword() { WatchAdForCurrent(&ShopPanel::Give); }
    void TryIt() { WatchAdForCurrent(&ShopPanel::StartTrial); }
    /// Leads to where a prize skin is won.
    void PlayNow();

    void BuyRandom();

    /// What it costs to keep a skin after its trial, by the number of skins bought for coins so far.
    std::vector<int> prices{20000,  40000,  60000,  80000,  100000, 120000, 120000, 120000, 120000,
                            120000, 120000, 120000, 120000, 120000, 120000, 120000, 120000, 120000};

private:
    using TabHeaders = std::array<Ref<Node>, Item::TYPE_COUNT>;

    void OnLoad() override;

    std::span<const Ref<ShopButton>> ShownButtons() const { return std::span(buttons).first(shownCount); }
    ShopButton* ButtonOf(int id) const;
    void ActiveTab(int type);
    void MarkPreviewed(int id);

    /// Shows the buttons under the hero that go with the tab and with `currentButton`.
    void ShowActions();

    /// `reward` gets the item's button, even if the player has browsed on while the ad was loading.
    void WatchAdForCurrent(void (ShopPanel::*reward)(ShopButton&));
    void CountAd(ShopButton& button);
    void StartTrial(ShopButton& button);
    void Give(ShopButton& button);

    const ItemList* itemList = nullptr;
    Ref<Label> playText;
    Ref<Label> adCountText;
    Ref<Label> priceText;
    Ref<Rig> blueAnim;
    Ref<HeroSwordHandler> heroSwordHandler;
    Ref<Node> fairy1;
    AudioClip purchaseSFX;
    TabHeaders topBtns;
    TabHeaders topUnSelectBtns;
    Ref<Node> buyBtn;
    Ref<Node> adBtn;
    Ref<Node> swordAdBtn;
    Ref<Node> selectedBtn;
    Ref<Node> playBtn;
    Ref<Node> tryBtn;
    Ref<Node> tryingBtn;
    Ref<ScrollView> holder;

    std::vector<Ref<ShopButton>> buttons;
    size_t shownCount = 0;
    int currentTab = Item::AD_SKIN;
    /// The previewed one. Empty while the hero wears a skin of another tab.
    Ref<ShopButton> currentButton;
};
