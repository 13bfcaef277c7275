/*
 * Plays through the shop as a player would, by browsing to an item, watching ads or paying coins,
 * and checks the stored result and the hero. Browse turns an item's type and id into the tab and
 * cell to tap; Actions reads the buttons offered for it. Two heroes are compared throughout: the
 * one in the shop shows the preview, while the one at home or on a result panel shows what is
 * really worn. Ownership, ad counts and trials are seeded as preferences before the launch.
 */
#include "engine/device/Prefs.h"
#include "menus/MenuTest.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/level/result/ResultPanelFail.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/shop/ShopButton.h"
#include "screens/menus/shop/ShopPanel.h"
#include "screens/menus/shop/SpecialSkinButton.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class ShopTest : public MenuTest {
protected:
    // Reads the game's own table, so the tests follow the order and the ids of the real items.
    static const ItemList& Catalogue() { return Assets::Get().Table<ItemList>("items"); }

    /// Taps an item's tab and then its cell, which must be in view without scrolling.
    void Browse(int type, int id) {
        const auto items = Catalogue().Get(type);
        game.Wait(0.4f);
        // Taps count from 1 while types count from 0, so COIN_SKIN, which is 2, is the third tab.
        game.Tap("ShopPanel.ChangePage", type + 1);
        // The cell is found by the item's place in its tab and not by its id: skin 3 is the third
        // cell of its tab, after 0 and 1.
        game.Tap("ShopButton.Preview", static_cast<int>(std::ranges::find(items, id, &Item::id) - items.begin()) + 1);
    }

    /// The texts of the buttons under the hero.
    static std::vector<std::string> Actions() {
        return Texts(*NodeIn(*ShopPanel::Instane, "Actions").Get<Component>());
    }
};

TEST_F(ShopTest, TheCatalogueAgreesWithTheRigAndWithTheSpecialSkins) {
    game.Launch();
    const Rig& hero = HeroOf(*Home::Instance);
    for (const Item& item : Catalogue().skinList) {
        SCOPED_TRACE(item.id);
        // Swords are checked apart because they share id numbers with skins; there is both a sword
        // 3 and a skin 3.
        if (item.IsSword()) {
            EXPECT_TRUE(hero.HasAttachment(fmt::format("0_2/{}", item.id)));
        } else {
            EXPECT_TRUE(hero.HasSkin(fmt::format("{}_2", item.id)) && item.previewIcon);
            // Compares addresses, so a second skin with the same id would fail, as the lookup can
            // return just one of them.
            EXPECT_EQ(Catalogue().GetItemByID(item.id), &item);
        }
    }
    for (const Item& special : Assets::Get().Table<ItemList>("special_skins").skinList) {
        // Stops the test on a mismatch, before the next line uses the pointer that is looked up
        // for the same id.
        ASSERT_EQ(Catalogue().GetType(special.id), special.type);
        EXPECT_EQ(Catalogue().GetItemByID(special.id)->price, special.price);
    }
}

TEST_F(ShopTest, TheButtonsUnderTheHeroTellHowAnItemIsWon) {
    const std::tuple<int, int, std::vector<std::string>> cases[] = {
        {Item::AD_SKIN, 0, {"Selected"}},
        {Item::AD_SKIN, 6, {"0/3 ADS", "Try it"}},
        {Item::AD_SKIN, 1, {"0/2 ADS", "On trial"}},
        {Item::PRIZE_SKIN, 8, {"GET IT"}},
        {Item::PRIZE_SKIN, 7, {"Unlock at lv.30", "Try it"}},
        {Item::PRIZE_SKIN, 2, {"Spin Only", "Try it"}},
        {Item::PRIZE_SKIN, 38, {"Daily Gift Only", "Try it"}},
        {Item::COIN_SKIN, 5, {"20000<sprite=0>", "Try it"}},
        {Item::SWORD, 1, {"GET IT"}},
        {Item::SWORD, 0, {"Selected"}},
    };
    // The highest unlocked level is 30, so level 30 itself is not cleared and skin 7 stays locked.
    // The stored skin 777 is not accepted as worn: skin 0 is expected to be the selected one.
    LaunchAt(30, "pref TrialSkin 1 \n pref Skin0 777");
    game.Tap("ShopPanel.SetUp");
    EXPECT_THAT(Texts(*ShopPanel::Instane), Contains("Spin now"));
    // Before an item is chosen there is nothing to act on.
    EXPECT_THAT(Actions(), ElementsAre());
    for (const auto& [type, id, actions] : cases) {
        Browse(type, id);
        EXPECT_EQ(Actions(), actions) << "item " << id << " of type " << type;
    }
}

TEST_F(ShopTest, OnlyAnOwnedSkinIsPutOnAndOnlyItsCellSaysSo) {
    LaunchAt(2, "pref Lock_0_3 1");
    game.Tap("ShopPanel.SetUp");
    Browse(Item::AD_SKIN, 3);
    Browse(Item::AD_SKIN, 0);
    Browse(Item::AD_SKIN, 3);
    // The second cell is skin 1, which is not owned, so it dresses the hero in the shop but not
    // the one at home.
    game.Tap("ShopButton.Preview", 2);
    EXPECT_EQ(HeroOf(*ShopPanel::Instane).Skin(), "1_2");
    EXPECT_EQ(HeroOf(*Home::Instance).Skin(), "3_2");
    const auto cells = FindAll<ShopButton>();
    // The cell of skin 0 must have lost its mark when skin 3 was put on again.
    EXPECT_THAT(Texts(*cells[0]), ElementsAre("Select"));
    EXPECT_THAT(Texts(*cells[2]), ElementsAre("In use"));
}

TEST_F(ShopTest, CountedAdsUnlockASkinAndEndATrial) {
    // One of the three ads for skin 6 has already been counted.
    LaunchAt(2, "pref TrialSkin 5 \n pref AdCount6_0 1");
    game.Tap("ShopPanel.SetUp");
    Browse(Item::AD_SKIN, 6);
    // An ad that is closed early adds nothing: the count stays at 1, and the next full ad makes it
    // 2.
    Play("tap ShopPanel.BuySelected \n ad close");
    WatchAd("ShopPanel.BuySelected");
    EXPECT_THAT(Actions(), Contains("2/3 ADS"));
    EXPECT_FALSE(PrefInfo::IsUnlocked(6, PrefInfo::SKIN));

    WatchAd("ShopPanel.BuySelected");
    EXPECT_TRUE(PrefInfo::IsUnlocked(6, PrefInfo::SKIN));
    // Winning a skin ends the trial of another one, and the new skin is put on directly.
    EXPECT_EQ(PrefInfo::GetTrialSkin(), PrefInfo::NO_TRIAL);
    EXPECT_EQ(HeroOf(*Home::Instance).Skin(), "6_2");
    EXPECT_THAT(Actions(), ElementsAre("Selected"));
}

TEST_F(ShopTest, OneAdGivesASwordOrTheSkinOfAClearedLevel) {
    LaunchAt(11);
    game.Tap("ShopPanel.SetUp");
    Browse(Item::SWORD, 3);
    // The preview changes the sword in the shop alone until the ad has been watched.
    EXPECT_EQ(HeroOf(*ShopPanel::Instane).Shown("sword"), "0_2/3");
    EXPECT_EQ(HeroOf(*Home::Instance).Shown("sword"), "0_2/0");
    WatchAd("ShopPanel.BuySelectedSword");
    EXPECT_EQ(HeroOf(*Home::Instance).Shown("sword"), "0_2/3");
    // The locks of swords and skins are separate, although both items have the id 3.
    EXPECT_TRUE(PrefInfo::IsUnlocked(3, PrefInfo::SWORD) && !PrefInfo::IsUnlocked(3, PrefInfo::SKIN));

    Browse(Item::PRIZE_SKIN, 4);
    WatchAd("ShopPanel.BuySelected");
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), 4);
    game.Wait(1.5f);
    EXPECT_THAT(Events(), IsSupersetOf({"SHOP_BUY_SWORD_3", "SHOP_BUY_HERO_4"}));
}

TEST_F(ShopTest, ALateAdPaysForTheItemThatItWasAskedFor) {
    LaunchAt(2);
    game.Tap("ShopPanel.SetUp");
    Browse(Item::SWORD, 2);
    // Called directly rather than tapped, so that the tab can change while the ad is still
    // running. The reward must go to sword 2 and leave the skin alone.
    ShopPanel::Instane->BuySelectedSword();
    ShopPanel::Instane->ChangePage(Item::COIN_SKIN);
    game.FinishAd();
    EXPECT_EQ(PrefInfo::GetCurrentSword(), 2);
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), 0);
}

TEST_F(ShopTest, CoinsBuyARandomSkinThatIsStillLocked) {
    std::string ownsAllButOne = "pref Coin 19999 \n pref BuyCount 7";
    // Leaves skin 13 as the only one still locked, which makes the random purchase predictable.
    for (const Item* skin : Catalogue().Get(Item::COIN_SKIN)) {
        if (skin->id != 13) ownsAllButOne += fmt::format("\n pref Lock_0_{} 1", skin->id);
    }
    LaunchAt(2, ownsAllButOne);
    Play("tap ShopPanel.SetUp \n tap ShopPanel.ChangePage 3 \n tap ShopPanel.BuyRandom");
    // The coins do not suffice, so the purchase opens the coin shop instead.
    EXPECT_THAT(game.Panels(), ElementsAre("ShopPanel", "CoinShopPanel"));
    WatchAd("CoinIconAd.Collect");
    Play("tap CoinShopPanel.Close \n tap ShopPanel.BuyRandom \n wait 1.5");
    // The ad's coins and the price together take 17000 from 19999, which fits a gift of 3000 and a
    // price of 20000.
    EXPECT_EQ(PrefInfo::GetCoin(), 2999);
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), 13);
    EXPECT_EQ(Prefs::GetInt("BuyCount"), 8);
    // The event carries the number of purchases before this one, 7, and not the id of the skin.
    EXPECT_THAT(Events(), Contains("UNLOCK_SKIN_7"));
    EXPECT_THAT(Actions(), ElementsAre());
}

TEST_F(ShopTest, ASecondTrialStillReturnsToTheSkinBeforeTheFirst) {
    LaunchAt(2, "pref Skin0 5 \n pref TrialSkin 5 \n pref BeforeTrialSkin 3");
    game.Tap("ShopPanel.SetUp");
    Browse(Item::AD_SKIN, 16);
    WatchAd("ShopPanel.TryIt");
    EXPECT_THAT(game.Panels(), Not(Contains("ShopPanel")));
    EXPECT_EQ(HeroOf(*Home::Instance).Skin(), "16_2");
    EXPECT_EQ(PrefInfo::GetTrialSkin(), 16);
    // Skin 5 is itself on trial, so the skin to return to must stay 3 and not become 5.
    EXPECT_EQ(PrefInfo::GetBeforeTrialSkin(), 3);
    EXPECT_FALSE(PrefInfo::IsUnlocked(16, PrefInfo::SKIN));
}

TEST_F(ShopTest, OverALevelsEndItDressesThatHeroAndItsPlayButtonClosesThatPanel) {
    UseFixtureLevel("yard", 1);
    UseFixtureLevel("yard", 2);
    LaunchAt(1, "pref Lock_0_3 1");
    // Shared by both endings. Skin 4 is merely previewed before the tap on play, and level 2 must
    // follow each time: as the next level after winning level 1, and as a repeat after losing
    // level 2.
    const auto playFromShop = [this] {
        Browse(Item::PRIZE_SKIN, 4);
        Play("tap ShopPanel.PlayNow \n wait 1");
        EXPECT_FALSE(ResultPanel::Instance->IsOpen() || ResultPanelFail::Instance->IsOpen() ||
                     Home::Instance->isStarted);
        EXPECT_FALSE(GameController::Instance->isLevelDone);
        EXPECT_EQ(GameController::Instance->currentLevel, 2);
    };
    game.Start(GameMode::Block, 1);
    GameController::Instance->currentEarnedCoin = 70;
    GameController::Instance->FinishLevel();
    game.Tap("ShopPanel.SetUp");
    Browse(Item::AD_SKIN, 3);
    EXPECT_EQ(HeroOf(*ResultPanel::Instance).Skin(), "3_2");
    playFromShop();
    // The 70 coins earned in the level must be paid once, although the player left by way of the
    // shop.
    EXPECT_EQ(PrefInfo::GetCoin(), 70);

    GameController::Instance->GameOver();
    game.Tap("ShopPanel.SetUp");
    playFromShop();
}

TEST_F(ShopTest, ASpecialSkinSharesItsAdCountWithTheShop) {
    // Skin 10 starts with two ads counted, under the same kind of key that the shop uses. The
    // other four skins are owned, so there is a card that can be selected.
    LaunchAt(2, "pref AdCount10_0 2 \n pref Lock_0_21 1 \n pref Lock_0_12 1 \n pref Lock_0_42 1 \n pref Lock_0_100 1");
    Play("tap SpecialSkinPromotePanel.SetUp \n tap SpecialSkinButton.Select");
    const int selected = PrefInfo::GetCurrentSkin();
    EXPECT_NE(selected, 0);
    WatchAd("SpecialSkinButton.ShowAd");
    // The third ad is not enough, so the worn skin must not change; the fourth one wins skin 10.
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), selected);
    WatchAd("SpecialSkinButton.ShowAd");
    EXPECT_EQ(HeroOf(*Home::Instance).Skin(), "10_2");
    for (const SpecialSkinButton* card : FindAll<SpecialSkinButton>()) {
        EXPECT_THAT(Texts(*card), ElementsAre(card->item->id == 10 ? "In use" : "Select"));
    }
}
