/*
 * Checks the home screen: the way into a level, the skins and their trials, the upgrades, the coin
 * and heart top-ups, and which shortcuts a player's progress has opened. Tests set saved values
 * first and then launch, mostly through LaunchAt, so that the screen is built from them. They act
 * by taps and watched ads, and compare the texts and buttons on show with what PrefInfo has saved.
 * An ad that is closed early is tried before the finished one in several places, because only the
 * finished one may pay.
 */
#include "engine/ui/Image.h"
#include "framework/flow/Controller.h"
#include "framework/progress/CoinManager.h"
#include "framework/progress/HeartManager.h"
#include "menus/MenuTest.h"
#include "screens/menus/catalogue/ItemList.h"
#include "screens/menus/counters/HeartPanel.h"
#include "screens/menus/counters/UINotEnoughCoins.h"
#include "screens/menus/home/UpgradePanel.h"
#include "screens/menus/modes/LevelChallengePanel.h"
#include "services/analytics/AnalyticsManager.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class HomeTest : public MenuTest {
protected:
    static bool IsShown(std::string_view name) { return NodeIn(*Home::Instance, name).IsLive(); }
    static const std::string& ShownSkin() { return HeroOf(*Home::Instance).Skin(); }

    /// Comes home again and again, for long enough that the coin must have fallen for an offer.
    static bool ComeHomeUntilOffered() {
        // Stops at the first offer, so the skin on offer is still the one shown when the caller
        // reads it.
        for (int visit = 0; visit < 30 && !IsShown("Try"); ++visit) {
            Home::Instance->SetUp();
            Home::Instance->Show();
        }
        return IsShown("Try");
    }
};

TEST_F(HomeTest, ANewPlayerIsPointedAtPlayAndNothingElseAnswersOnceItIsPressed) {
    UseFixtureLevel("yard");
    game.Launch();
    EXPECT_TRUE(IsShown("PlayHand") && IsShown("HintShade"));
    EXPECT_THAT(Texts(*Home::Instance), Contains("Level 1 / 275"));

    Play("tap Home.PlayNow \n wait 0.1");
    // The level is still being opened at this moment, and no button may answer until it has
    // started.
    EXPECT_THAT(game.Buttons(), IsEmpty());
    EXPECT_EQ(StartedLevel(), 1);
    EXPECT_FALSE(Home::Instance->isStarted);

    // Closing the level brings the home screen back, ready for another start.
    GameController::Instance->Close();
    EXPECT_TRUE(IsShown("Play"));
}

// The cases sit on both sides of each change: the upgrade arrives with level 3, the spin with 4
// and the daily gift with 7.
TEST_F(HomeTest, FeaturesComeWithProgressAndTheShopsCloseUp) {
    const struct {
        int level;
        bool upgrade, spin, dailyGift;
        int shopPlace;
    } cases[] = {{2, false, false, false, 0},
                 {3, true, false, false, 0},
                 {4, true, true, false, 1},
                 {6, true, true, false, 1},
                 {7, true, true, true, 2}};
    game.Launch();
    const auto height = [](std::string_view name) { return NodeIn(*Home::Instance, name).LocalPosition().y; };
    // The distance between neighbouring places is measured from the screen itself, so the test
    // does not depend on the layout's numbers.
    const float pitch = height("Spin") - height("DailyGift");
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        PrefInfo::SetTotalUnlockedLevel(expected.level);
        Home::Instance->SetUp();
        EXPECT_FALSE(IsShown("PlayHand"));
        EXPECT_EQ(IsShown("Upgrade"), expected.upgrade);
        EXPECT_EQ(IsShown("Spin"), expected.spin);
        EXPECT_EQ(IsShown("DailyGift"), expected.dailyGift);
        // The shop moves up into the first free place: Spin's own at level 3, one below it at
        // level 4, and two below it at level 7. The special skins follow directly underneath.
        EXPECT_EQ(height("Shop"), height("Spin") - pitch * static_cast<float>(expected.shopPlace));
        EXPECT_EQ(height("SpecialSkins"), height("Shop") - pitch);
    }
}

TEST_F(HomeTest, AfterTheLastLevelPlayIsRandomOrSaysThatMoreIsComing) {
    // One past the last of 275 levels. The label stays at 275, and with random levels off, Play
    // only opens the panel about the end.
    LaunchAt(276, "pref RandomLevel 0");
    EXPECT_THAT(Texts(*Home::Instance), Contains("Level 275 / 275"));
    game.Tap("Home.PlayNow");
    EXPECT_THAT(game.Panels(), ElementsAre("FinishEndlessPanel"));

    Play("tap FinishEndlessPanel.Close \n tap SettingPanel.SetUp \n tap SettingPanel.Randomlevel");
    EXPECT_THAT(Texts(*Home::Instance), Contains("Random level"));
    // The label has to follow a change of language at once, without a new launch.
    Play("tap LanguagePanel.SetUp \n tap LanguagePanel.Select 3 \n tap LanguagePanel.Close \n wait 1");
    EXPECT_THAT(Texts(*Home::Instance), Contains("Màn ngẫu nhiên"));
    Play("tap SettingPanel.Close \n tap Home.PlayNow");
    EXPECT_THAT(LogText(), testing::ContainsRegex("RANDOM MISSION: [0-9]{2,3}\n"));
}

TEST_F(HomeTest, ItStaysUsableWhenALevelCannotBeLoaded) {
    // This is broken off in the middle of a tag, so the level cannot be read. The player has to
    // get the home screen back with Play working.
    UseLevelText("<map");
    Play("launch \n tap Home.PlayNow \n wait 1.5");
    EXPECT_THAT(game.Buttons(), Contains("Home.PlayNow"));
    EXPECT_FALSE(Home::Instance->isStarted);
}

TEST_F(HomeTest, TheArrowsGoRoundTheOwnedSkinsAndTheOneOnTrial) {
    // This unlocks a sword, which does not count as a second skin, so there is nothing to leaf
    // through and the arrows stay hidden.
    LaunchAt(2, "pref Lock_3_1 1");
    EXPECT_FALSE(IsShown("NextSkin"));

    LaunchAt(2, "pref Lock_0_12 1 \n pref TrialSkin 5");
    // The ring is 0, 12 and then 5, with the skin on trial after the owned ones and not in order
    // of number. Three steps right lead back to 0, and one step left from there goes to 5.
    for (const auto& [arrow, skin] :
         {std::pair{"Home.Right", 12}, {"Home.Right", 5}, {"Home.Right", 0}, {"Home.Left", 5}}) {
        game.Tap(arrow);
        EXPECT_EQ(PrefInfo::GetCurrentSkin(), skin);
        EXPECT_EQ(ShownSkin(), fmt::format("{}_2", skin));
        EXPECT_EQ(IsShown("Companion"), skin == 12);
    }
}

TEST_F(HomeTest, AnUnknownSkinAndSwordShowAsTheDefaultOnes) {
    // Neither number belongs to an item, so both fall back to 0 on show. The next tap on an arrow
    // also saves a valid skin.
    LaunchAt(2, "pref Skin0 777 \n pref Sword -4");
    EXPECT_EQ(ShownSkin(), "0_2");
    EXPECT_EQ(HeroOf(*Home::Instance).Shown("sword"), "0_2/0");
    game.Tap("Home.Left");
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), 0);
}

TEST_F(HomeTest, AfterAMinuteALockedSkinIsOfferedAndAnAdStartsItsTrial) {
    LaunchAt(5, "pref Lock_0_4 1 \n pref Skin0 4");
    EXPECT_FALSE(ComeHomeUntilOffered());
    game.Wait(60);
    ASSERT_TRUE(ComeHomeUntilOffered());
    // Skin names look like "4_2", and stoi stops at the underscore, which leaves the number of the
    // skin.
    const int offered = std::stoi(ShownSkin());
    EXPECT_THAT(Assets::Get().Table<ItemList>("items").LockedIds(Item::AD_SKIN), Contains(offered));
    EXPECT_FALSE(IsShown("Upgrade"));

    Play("tap Home.OnTry \n ad close");
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), 4);
    WatchAd("Home.OnTry");
    EXPECT_EQ(PrefInfo::GetCurrentSkin(), offered);
    EXPECT_EQ(PrefInfo::GetTrialSkin(), offered);
    // The skin worn until now is kept, because the end of the trial has to bring it back.
    EXPECT_EQ(PrefInfo::GetBeforeTrialSkin(), 4);
    EXPECT_LT((DateTime::Now() - PrefInfo::GetLastTrialTime()).TotalSeconds(), 2);
    EXPECT_TRUE(IsShown("Upgrade") && !IsShown("TryBubble"));

    // More than a minute has passed again, but while a trial is running no other skin may be
    // offered.
    game.Wait(61);
    EXPECT_FALSE(ComeHomeUntilOffered());
}

TEST_F(HomeTest, UpgradesCostCoinsWhileTheyLastAndThenAnAd) {
    // 800 coins pay for exactly two upgrades at 400 each. After that only the button for an ad is
    // left.
    LaunchAt(3, "pref Coin 800");
    const UpgradePanel& widget = *NodeIn(*Home::Instance, "Upgrade").Get<UpgradePanel>();
    EXPECT_THAT(Texts(widget), IsSupersetOf({"1", "2", "50", "400<sprite=0>"}));
    game.Tap("UpgradePanel.OnUse");
    EXPECT_EQ(HeroOf(*Home::Instance).CurrentClip(0), "sword/upgrade");
    Play("tap UpgradePanel.OnUse \n wait 1.1");
    EXPECT_EQ(PrefInfo::GetCoin(), 0);
    EXPECT_THAT(Texts(widget), IsSupersetOf({"2", "3", "55", "Rank up!"}));

    Play("tap UpgradePanel.OnUseByAd \n ad close");
    EXPECT_EQ(PrefInfo::GetPlayerLevel(), 1);
    WatchAd("UpgradePanel.OnUseByAd");
    // The ad raises the level from 1 to 2, which fills two of three parts of the bar.
    EXPECT_FLOAT_EQ(NodeIn(widget, "Fill").Get<Image>()->fill, 2.0f / 3);
    game.Wait(3);
    EXPECT_EQ(HeroOf(*Home::Instance).CurrentClip(0), "sword/idle1");

    // New coins make the next upgrade affordable, so the button for coins has to come back.
    WatchAd("CoinIconAd.Collect");
    EXPECT_THAT(game.Buttons(), Contains("UpgradePanel.OnUse"));
}

TEST_F(HomeTest, WithoutTheAdFlagAnUpgradeOutOfReachOpensTheCoinShop) {
    LaunchAt(3, "pref Coin 400");
    AnalyticsManager::Instance->config.homeUpgradeAd = false;
    // Leaves 399, one coin short of the price of 400. With the ad flag off the tap opens the shop
    // and must not take the coins.
    CoinManager::Instance->AddCoin(-1);
    game.Tap("UpgradePanel.OnUse");
    EXPECT_THAT(game.Panels(), ElementsAre("CoinShopPanel"));
    EXPECT_EQ(PrefInfo::GetCoin(), 399);
    WatchAd("CoinIconAd.Collect");
    EXPECT_EQ(PrefInfo::GetCoin(), 3399);
}

TEST_F(HomeTest, TopUpsPayOnceForAWatchedAdAndTheCountersShowIt) {
    LaunchAt(9, "pref Heart 2");
    Play("tap CoinIconAd.Collect \n ad close \n tap HeartIconAd.Collect \n ad close \n wait 2");
    EXPECT_THAT(Texts(*Home::Instance), IsSupersetOf({"0", "2", "8"}));
    EXPECT_THAT(Events(), Not(Contains("REWARDAD_COINHOME")));

    WatchAd("CoinIconAd.Collect");
    EXPECT_THAT(Texts(*Home::Instance), IsSupersetOf({"3000", "+3000<sprite=0>"}));
    WatchAd("HeartIconAd.Collect");
    // The hearts are not added at once. The count is still 2 when the ad ends, and 3 s later it is
    // 5.
    EXPECT_EQ(PrefInfo::GetHeart(), 2);
    game.Wait(3);
    EXPECT_EQ(PrefInfo::GetHeart(), 5);
    EXPECT_THAT(Texts(*Home::Instance), IsSupersetOf({"3000", "5", "+3<sprite=1>"}));
    EXPECT_THAT(Events(), IsSupersetOf({"REWARDAD_COINHOME", "REWARDAD_HEARTHOME"}));
}

TEST_F(HomeTest, AModeNeedsAHeartWhichItsPanelGivesForAnAd) {
    UseFixtureLevel("yard", 1, GameMode::Dungeon);
    LaunchAt(13, "pref Heart 0");
    Play("tap ModeButton.OnSelected 1 \n tap Home.PlayChallenge");
    // With the game's time stopped, the panel must still give the heart and close by itself.
    Time::SetScale(0);
    WatchAd("HeartPanel.GetHeart");
    EXPECT_EQ(PrefInfo::GetHeart(), 1);
    EXPECT_THAT(game.Panels(), ElementsAre("HeartPanel"));
    // The heart is there before the panel goes, so the panel is checked as open first and as
    // closed after 0.8 s.
    game.Wait(0.8f);
    EXPECT_FALSE(HeartPanel::Instance->IsOpen());

    Time::SetScale(1);
    Play("tap ModeButton.OnSelected 1 \n tap Home.PlayChallenge");
    EXPECT_EQ(StartedLevel(), 1);
    EXPECT_FALSE(LevelChallengePanel::Instance->IsOpen());
    EXPECT_EQ(GameController::Instance->currentMode, GameMode::Dungeon);
}

TEST_F(HomeTest, TheNoticeOfMissingCoinsNamesThem) {
    game.Launch();
    UINotEnoughCoins::instance->SetUp(250);
    EXPECT_THAT(Texts(*UINotEnoughCoins::instance), Contains("You only need 250 <sprite=0>"));
    game.Tap("UINotEnoughCoins.GotoShopBtClk");
    EXPECT_THAT(game.Panels(), IsEmpty());
}
