/*
 * Checks the prizes that are won outside the levels' own results: the wheel, the daily row, gift
 * panels and boxes, and achievements. The tests set saved values and the clock, work the panels
 * through their buttons, and compare coins, hearts and skins afterwards. A recurring rule is that
 * an ad closed early pays nothing and a finished one pays once. The wheel and the daily row open
 * by the clock, which the scripts move, so their dates and times have to fit together.
 */
#include "engine/ui/Image.h"
#include "gameplay/hero/PlayerController.h"
#include "gameplay/hero/PlayerManager.h"
#include "rewards/RewardTest.h"
#include "screens/menus/achievements/AchievementRow.h"
#include "screens/menus/gifts/SpecialGiftPanel.h"
#include "screens/menus/home/UpgradePanel.h"
#include "screens/menus/spin/SpinLane.h"
#include "screens/menus/spin/SpinPanel.h"
#include "services/MasterControl.h"

using PrizesTest = RewardTest;

TEST_F(PrizesTest, TheWheelPaysTheSlotUnderThePointerAndIsFreeOnceADay) {
    LaunchAt(13);
    Play("tap SpinPanel.SetUp \n tap SpinPanel.Spin \n wait 1.5 \n press back");
    AwaitPanel("CoinHeartRewardPanel");
    const auto height = [](const SpinLane* lane) { return lane->rewardText->node->Position().y; };
    // The pointer is at the top, so the slot that wins is the one whose text stands highest.
    const int amount = std::stoi(std::ranges::max(FindAll<SpinLane>(), {}, height)->rewardText->Text());
    // A slot may pay coins or hearts, and the sum covers both without asking which.
    const auto wealth = [] { return PrefInfo::GetCoin() + PrefInfo::GetHeart(); };
    const int before = wealth();
    game.Tap("CoinHeartRewardPanel.Close");
    EXPECT_EQ(wealth() - before, amount);
    WatchAd("SpinPanel.X2Reward");
    // Still measured from before the first payment: the ad adds the amount once more and does not
    // pay double on top of it.
    EXPECT_EQ(wealth() - before, 2 * amount);
    Play("wait 1 \n press back");
    EXPECT_FALSE(IsUp("SpinPanel"));

    // At 08:59 midnight has passed and the spin is still shut, while at 09:01 it is open, so a new
    // date alone does not bring it back.
    Play("clock 2026-03-02 08:59:00 \n launch \n tap SpinPanel.SetUp \n wait 0.5");
    EXPECT_FALSE(CanTap("SpinPanel.Spin"));
    Play("clock 2026-03-02 09:01:00 \n launch \n tap SpinPanel.SetUp \n tap SpinPanel.Spin");
}

TEST_F(PrizesTest, AnAdSpinCanWinTheSkinAndLeavesTheFreeSpinsClockAlone) {
    LaunchAt(13, "pref FirstSpin 1");
    const DateTime lastFreeSpin = DateTime::Now();
    PrefInfo::SetLastSpinTime(lastFreeSpin);
    const auto skinLane = [] {
        const auto lanes = FindAll<SpinLane>();
        // The skin's slot is the one whose text is empty; null means that the wheel does not carry
        // it.
        const auto found = std::ranges::find_if(lanes, [](SpinLane* lane) { return lane->rewardText->Text().empty(); });
        return found == lanes.end() ? nullptr : found->Get();
    };
    Play("tap SpinPanel.SetUp \n tap SpinPanel.AdSpin \n ad close \n wait 0.5");
    WatchAd("SpinPanel.AdSpin");
    ASSERT_TRUE(skinLane());
    const Node& lane = *skinLane()->node;
    const auto holdUnderPointer = [&] {
        // Turning the wheel by the opposite of the slot's own angle brings the slot upright under
        // the pointer: a slot at 90 degrees needs the wheel at -90. Await repeats this against the
        // wheel's own turning until the skin's panel comes up.
        lane.Parent()->SetLocalRotation(-lane.LocalRotation());
        return IsUp("RewardPanel");
    };
    game.Await("the skin", holdUnderPointer, 15);
    Play("tap RewardPanel.OnClaim \n wait 1");
    EXPECT_TRUE(PrefInfo::IsUnlocked(2, PrefInfo::SKIN));
    EXPECT_EQ(HeroOf(*SpinPanel::Instance).Skin(), "2_2");
    EXPECT_FALSE(CanTap("SpinPanel.X2Reward"));
    EXPECT_NEAR((PrefInfo::GetLastSpinTime() - lastFreeSpin).TotalSeconds(), 0, 1);

    WatchAd("SpinPanel.AdSpin");
    // The skin is owned by now, so the wheel no longer has a slot for it.
    EXPECT_FALSE(skinLane());
}

TEST_F(PrizesTest, TooFewPrizesAreAContentError) {
    game.Launch();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"spin", "SpinPanel.rewardDatas: [{amount: 1, icon: ui/icons/coin}]", "8 prizes"},
        {"daily_reward", "DailyRewardPanel.rewardDatas: [{amount: 1, icon: ui/icons/coin}]", "every day"},
        {"crates", "RandomCratePanel.prizeInfos: [{id: 1, icon: ui/icons/coin}]", "every crate"},
    };
    for (const auto& [panel, prizes, complaint] : cases) {
        // The doubled braces come out as single ones in the scene text. The panel is spawned
        // inactive, so the error has to come from loading it and not from showing it.
        EXPECT_THAT([&] { Spawn(fmt::format("{{scene: panels/{}, active: false, {}}}", panel, prizes)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(complaint)));
    }
}

TEST_F(PrizesTest, ADayPaysAtMostTwice) {
    const std::pair<const char*, int> cases[] = {
        {"tap CoinHeartRewardPanel.ClaimBonus \n ad close \n tap CoinHeartRewardPanel.Close", 500},
        {"tap CoinHeartRewardPanel.Close \n tap DailyRewardButton.OnDoubleReward \n ad finish", 1000},
        {"wait 1.5 \n tap CoinHeartRewardPanel.ClaimBonus \n ad finish \n press back", 1000},
        {"tap CoinHeartRewardPanel.ClaimBonus \n ad finish \n tap CoinHeartRewardPanel.ClaimBonus", 1000},
    };
    for (const auto& [script, paid] : cases) {
        LaunchAt(13, "pref Coin 0 \n pref DailyStreek 0 \n pref LastRewardTime \"2026-02-28\"");
        Play("tap DailyRewardPanel.SetUp \n tap DailyRewardButton.OnClaim");
        Play(script);
        // A reward callback that is still set gets one more chance to pay; the sums below must
        // hold all the same.
        if (MasterControl::Instance->rewardCallBack) MasterControl::Instance->OnRewardedAd();
        game.Wait(2);
        EXPECT_EQ(PrefInfo::GetCoin(), paid) << script;
        // A day paid once, 500, still offers the doubling; a day paid twice, 1000, does not.
        EXPECT_EQ(CanTap("DailyRewardButton.OnDoubleReward"), paid == 500) << script;
        EXPECT_FALSE(CanTap("DailyRewardButton.OnClaim"));
    }
}

TEST_F(PrizesTest, TheLastDayOpensAtMidnightAndEndsTheRow) {
    for (const int coins : {10000, 11000}) {  // The second time the skin is owned.
        LaunchAt(13, "pref Coin 0 \n pref DailyStreek 6 \n pref LastRewardTime \"2026-03-01\"");
        // One second past midnight is enough after a claim dated the day before: here the date
        // counts, not 24 hours.
        Play(
            "clock 2026-03-02 00:00:01 \n tap DailyRewardPanel.SetUp \n tap DailyRewardPanel.Claim \n wait 1.5 \n "
            "press back");
        AwaitPanel("MessagePanel");
        EXPECT_EQ(PrefInfo::GetCoin(), coins);
        EXPECT_EQ(PrefInfo::GetCurrentSkin(), 38);
    }
    const auto isBadgeShown = [] { return NodeIn(*Home::Instance, "DailyGift").Find("Notice")->IsLive(); };
    Play("clock 2026-03-05 09:00:00 \n launch");
    EXPECT_FALSE(isBadgeShown());
    Play("tap DailyRewardPanel.SetUp \n wait 0.5");
    EXPECT_FALSE(CanTap("DailyRewardButton.OnClaim"));
    // Setting the row back to 6 brings the badge back on the same date, so it was the finished row
    // that hid it and not the clock.
    Play("pref DailyStreek 6 \n launch");
    EXPECT_TRUE(isBadgeShown());
}

TEST_F(PrizesTest, GiftsStopTimeAndGiveWhatTheyShow) {
    LaunchAt(13, "pref TimeBetweenPopup 0");
    AwaitPanel("SpecialGiftPanel");
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap Panel.Close \n wait 0.5");
    const auto take = [&](GiftType type, const char* button) {
        SpecialGiftPanel::Instance->SetUp(type);
        WatchAd(button);
        game.Wait(3);
    };
    take(GiftType::Coin, "SpecialGift_Coin.OnClaimCoin");
    take(GiftType::Heart, "SpecialGift_Heart.OnClaimHeart");
    EXPECT_EQ(PrefInfo::GetCoin(), 3000);
    EXPECT_EQ(PrefInfo::GetHeart(), 4);

    take(GiftType::SkinVip, "SpecialGift_TrialSkinVip.OnTry");
    Play("tap RewardPanel.OnClaim \n wait 0.5");
    EXPECT_EQ(PrefInfo::GetTrialSkin(), PrefInfo::GetCurrentSkin());
    // The skin is lent: worn and on trial, but still locked. The purchase gift below then unlocks
    // the one worn at that time.
    EXPECT_FALSE(PrefInfo::IsUnlocked(PrefInfo::GetCurrentSkin(), PrefInfo::SKIN));
    take(GiftType::SkinPurchase, "SpecialGift_FreeSkinPurchase.Claim");
    EXPECT_TRUE(PrefInfo::IsUnlocked(PrefInfo::GetCurrentSkin(), PrefInfo::SKIN));
}

TEST_F(PrizesTest, AGiftBoxStaysUntilItsGiftIsTaken) {
    LaunchAt(13);
    Enter(13);
    const Vec2 hero = PlayerManager::Instance->selectedPlayer->GetPos();
    const Ref<Node> box = &Spawn("{template: pickups/gift_box}");
    // Switching the box off, moving it onto the hero and switching it on again gives a new contact
    // on each call, though the hero stands still.
    const auto touch = [&] {
        box->SetActive(false);
        game.Wait(0.1f);
        box->SetPosition(hero);
        box->SetActive(true);
        AwaitPanel("SpecialGiftPanel");
    };
    touch();
    EXPECT_EQ(Time::Scale(), 0);
    Play("tap SpecialGift_Coin.OnClaimCoin \n ad close \n tap Panel.Close \n wait 1");
    EXPECT_FALSE(IsUp("SpecialGiftPanel"));
    // Neither the ad closed early nor the closed panel uses the box up, so it can be touched again
    // below.
    EXPECT_TRUE(box->IsActive());
    EXPECT_EQ(PrefInfo::GetCoin(), 0);

    touch();
    WatchAd("SpecialGift_Coin.OnClaimCoin");
    game.Wait(5);
    EXPECT_FALSE(box->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(PrefInfo::GetCoin(), 3000);
    EXPECT_THAT(Events(), testing::IsSupersetOf({"Mone_FreeGiftInGame_Coin", "Mone_Play_FreeGift_Coin"}));
}

TEST_F(PrizesTest, AnAchievementCountsUpToItsProgressAndTheSwordsToTheRankThatItShows) {
    LaunchAt(5, "pref Coin 400 \n pref AchievementProgress1 5000");
    game.Tap("UpgradePanel.OnUse");
    ASSERT_THAT(Texts(Find<UpgradePanel>()), testing::Contains("2"));
    game.Tap("AchievementPanel.SetUp");
    const auto rows = FindAll<AchievementRow>();
    const Node& coins = *rows[1]->node;
    // The bar fills gradually, so the test waits for its end, with a small margin for rounding,
    // before it reads the text.
    game.Await("a full bar", [&] { return coins.Find("Progress/Fill")->Get<Image>()->fill >= 0.9999f; });
    EXPECT_EQ(coins.Find("Progress/Text")->Get<Label>()->Text(), "5000/5000");
    game.Wait(2);
    EXPECT_EQ(rows[3]->node->Find("Progress/Text")->Get<Label>()->Text(), "2/2");
}

TEST_F(PrizesTest, AchievementsAdvanceAnnounceAndPayEachStepOnce) {
    LaunchAt(16, "pref GemCheck 1 \n pref AchievementProgress1 4000 \n pref AchievementLevel0 99");
    EXPECT_FALSE(IsUp("SmallNoticePanel"));
    WatchAd("CoinIconAd.Collect");
    EXPECT_TRUE(IsUp("SmallNoticePanel"));
    game.Tap("AchievementPanel.SetUp");
    game.Wait(0.5f);
    // Tap counts from 1. Rows 2 and 5 are tapped twice, so the totals below cover a second claim
    // on the same row too.
    for (const int row : {1, 2, 2, 3, 5, 5}) game.Tap("AchievementRow.Claim", row);
    EXPECT_EQ(PrefInfo::GetGem(), 1);
    EXPECT_EQ(PrefInfo::GetCoin(), 4000);
}
