/*
 * Checks what a won level pays and where its result screen lets the player go. A test enters a
 * level, wins it with a given number of coins, and then taps the buttons of ResultPanel or calls
 * its methods directly. Coins, gems, gift progress and unlocked levels live in the saved
 * preferences and outlast a level, so tests that loop over cases often reset them first. Several
 * tests show the same win again, or let its ad pay late, to prove that nothing is paid twice or to
 * the wrong win.
 */
#include "framework/flow/LevelMap.h"
#include "gameplay/enemies/Monster.h"
#include "level_screens/LevelScreensTest.h"
#include "platform/services/LocalAnalytics.h"
#include "screens/level/result/ResultPanel.h"
#include "screens/menus/offers/RewardPanel.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

class ResultTest : public LevelScreensTest {
protected:
    static ResultPanel& Result() { return *ResultPanel::Instance; }
    static bool Shows(std::string_view path) { return Part(Result(), path).IsLive(); }
    // Watches the ad to its end and leaves 0.2 s for the payment, so the saved coins can be read
    // at once afterwards.
    void Multiply() { Play("tap ResultPanel.MultiplyCoin\nad finish\nwait 0.2"); }

    /// Restarts the level with two monsters in it, far from the hero, and kills some.
    void Hunt(int kills) {
        // Starting the level afresh keeps the monsters of an earlier hunt out of the count.
        game.Tap("GameUI.Retry");
        std::vector<Ref<Monster>> monsters;
        for (int x : {10, 14}) {
            monsters.push_back(
                Spawn(fmt::format("{{template: monsters/goblin, position: [{}, -4.5]}}", x)).GetInChildren<Monster>());
        }
        game.Wait(1);
        // Each blow deals the monster's whole health, so one is enough. Only two monsters are
        // spawned, so kills must not exceed 2.
        for (int i = 0; i < kills; ++i) monsters[i]->TakeDamage({}, {}, monsters[i]->hp);
        game.Wait(0.5f);
    }
};

TEST_F(ResultTest, TheFirstLevelOnlyLeadsOn) {
    Enter(1);
    Win(30);
    game.Wait(1);
    EXPECT_EQ(PrefInfo::GetCoin(), 30);
    EXPECT_TRUE(Shows("Next/Hand"));
    EXPECT_FALSE(CanTap("ResultPanel.MultiplyCoin"));
    game.Press(PlayerInput::Back);
    game.Tap("ResultPanel.Next");
    // Next has already been tapped, so these two late calls must change nothing: the player still
    // arrives at level 2 and not at home or at level 3.
    Result().Next();
    Result().ToHome();
    game.Wait(0.5f);
    EXPECT_EQ(Flow().currentLevel, 2);
    EXPECT_TRUE(CanTap("GameUI.Retry"));
}

TEST_F(ResultTest, TheMultiplierPaysOnce) {
    // A win of up to 100 coins gets a flat 3000 on top, while a larger one is multiplied: 100
    // becomes 3100, but 101 becomes 202.
    for (const auto& [earned, total] : {std::pair{0, 3000}, {100, 3100}, {101, 202}}) {
        SCOPED_TRACE(earned);
        Play("pref Coin 0\npref GiftProgress 0");
        Enter(3);
        Win(earned);
        Play("tap ResultPanel.MultiplyCoin\nad close\nwait 0.5");
        // Closing the ad early pays nothing extra and leaves the offer open, which the second
        // attempt relies on.
        EXPECT_EQ(PrefInfo::GetCoin(), earned);
        Multiply();
        EXPECT_EQ(PrefInfo::GetCoin(), total);
        EXPECT_EQ(TextOf(Result(), "Earned/Amount"), fmt::format("+{}", total));
        EXPECT_FALSE(CanTap("ResultPanel.MultiplyCoin"));
        game.Wait(0.2f);
        EXPECT_TRUE(Shows("Multiplied"));
        EXPECT_THAT(TextOf(Result(), "Multiplied"), testing::MatchesRegex("X[23]"));
    }
}

TEST_F(ResultTest, OnlyTheLaterLevelsOfTenEverTriple) {
    const auto triples = [this](int level) {
        Enter(level);
        // The triple comes by chance, so each level gets up to 20 tries. The flow is set up again
        // each time because a win that is merely shown again counts as the same win. Returning at
        // the first triple leaves it on show for the caller to tap.
        for (int i = 0; i < 20; ++i) {
            Flow().SetUp(level, GameMode::Block);
            Result().SetUp(level, 101, 0);
            if (Shows("Triple")) return true;
        }
        return false;
    };
    EXPECT_FALSE(triples(15));
    ASSERT_TRUE(triples(17));
    // The 101 coins of the win itself are already in this sum, so tripling to 303 adds 202.
    const int before = PrefInfo::GetCoin();
    Multiply();
    EXPECT_EQ(PrefInfo::GetCoin() - before, 202);
    EXPECT_EQ(CountEvent("Mone_X3Reward_Move_Success"), 1);
}

TEST_F(ResultTest, ALateMultiplierPaysForItsOwnWin) {
    Enter(3);
    Win(200);
    AskForLateAd("ResultPanel.MultiplyCoin");
    game.Tap("ResultPanel.Next");
    Win(5);
    PayLateAd();
    // The late ad doubles the 200 coins of the win that asked for it, and the second win adds its
    // own 5: 400 + 5 = 405. The second win's offer must still be unused.
    EXPECT_EQ(PrefInfo::GetCoin(), 405);
    EXPECT_TRUE(CanTap("ResultPanel.MultiplyCoin"));
}

TEST_F(ResultTest, AWinPaysOnceHoweverOftenItIsShown) {
    Enter(7);
    Flow().canClaimQuestBonus = true;
    LevelMap::Loaded()->totalKill = 6;
    Flow().currentEarnedGem = 2;
    Win(40);
    Multiply();
    // This is 40 earned, 3000 from the multiplier on a small win, and 300 for the quest, or 50 for
    // each of the six kills. The label checked below reads +3040 because it leaves the quest bonus
    // out.
    EXPECT_EQ(PrefInfo::GetCoin(), 3340);
    const int gems = PrefInfo::GetGem();

    Result().Close();
    game.Wait(0.5f);
    // Shows the same win a second time, and then hurries it to its end. Neither may pay again or
    // bring the multiplier back.
    Result().SetUp(7, 40, 2);
    Result().SkipEndGame();
    game.Wait(2);
    EXPECT_EQ(PrefInfo::GetCoin(), 3340);
    EXPECT_EQ(PrefInfo::GetGem(), gems);
    EXPECT_EQ(TextOf(Result(), "Earned/Amount"), "+3040");
    EXPECT_FALSE(CanTap("ResultPanel.MultiplyCoin"));
    EXPECT_TRUE(CanTap("ResultPanel.Next"));
    // The offer may be a double or a triple, so the two counts are added. The sum shows that it
    // was logged once for both showings.
    EXPECT_EQ(CountEvent("Mone_X2Reward_Move") + CountEvent("Mone_X3Reward_Move"), 1);
}

TEST_F(ResultTest, AWinAsksForOneInterstitial) {
    Write(LocalAnalytics::VALUES_FILE, R"({"AdConfig": {"AdSetting_play": "0,0,0,0,0"}})");
    Enter(5);
    Win();
    game.FinishAd();
    game.Wait(2);
    // The win's one ad is finished by now, and showing the same win again must not ask for
    // another.
    Result().SetUp(5, 0, 0);
    game.Wait(2);
    EXPECT_FALSE(game.CurrentAd());
}

TEST_F(ResultTest, TheQuestPaysOnceAndEvenWithoutCoins) {
    Enter(3);
    Hunt(1);
    EXPECT_EQ(TextOf(Hud(), "Quest/Amount"), "1/2");
    EXPECT_FALSE(Flow().canClaimQuestBonus);
    Hunt(2);
    EXPECT_TRUE(Part(Hud(), "Quest/Tick").IsLive());
    Win(0);
    EXPECT_EQ(PrefInfo::GetCoin(), 100);

    game.Tap("ResultPanel.Retry");
    // The quest is fulfilled again on the replay, yet the coins stay at the 100 paid the first
    // time.
    Hunt(2);
    EXPECT_EQ(TextOf(Hud(), "Quest/Amount"), "2/2");
    Win(0);
    EXPECT_EQ(PrefInfo::GetCoin(), 100);
}

TEST_F(ResultTest, TheGiftBarHoldsTheButtonsWhileItCounts) {
    Play("pref GiftProgress 2");
    Enter(3);
    Win();
    game.Wait(1);
    EXPECT_FALSE(CanTap("ResultPanel.Next"));
    game.Wait(0.5f);
    EXPECT_TRUE(CanTap("ResultPanel.Next"));
    // The win adds one step to the two saved ones, and 3 of 4 steps make 75%.
    EXPECT_EQ(TextOf(Result(), "Gift/Text"), "75%");
}

TEST_F(ResultTest, AFullGiftBarWaitsForAPrizeThatIsOnShow) {
    Play("pref GiftProgress 3");
    Enter(3);
    Win();
    const int coins = PrefInfo::GetCoin();
    // This prize is already open when the win fills the bar from 3 to 4. The claim after 3 s must
    // therefore pay these 1000 coins, and only then does the panel come up again for the bar's own
    // prize.
    RewardPanel::Instance->SetUp(RewardPanel::COINS, false);
    Play("wait 3\ntap RewardPanel.OnClaim\nwait 1");
    EXPECT_EQ(PrefInfo::GetCoin(), coins + 1000);
    EXPECT_TRUE(CanTap("RewardPanel.Claim"));
}

TEST_F(ResultTest, ATrialEndsAtTheFirstResultAfterThreeMinutes) {
    // At 170 seconds the trial skin 4 stays on. At 180 the trial is over and the skin worn before
    // it, 1, comes back.
    for (const auto& [age, skin] : {std::pair{170, 4}, {180, 1}}) {
        Enter(3);
        PrefInfo::SetBeforeTrialSkin(1);
        PrefInfo::SetTrialSkin(4);
        PrefInfo::SetCurrentSkin(4);
        PrefInfo::SetLastTrialTime(DateTime::Now().AddSeconds(-age));
        Win();
        EXPECT_EQ(PrefInfo::GetCurrentSkin(), skin);
    }
}

TEST_F(ResultTest, EachShortcutIsPointedAtOnceAndCanBeTurnedDown) {
    struct Case {
        int level;
        const char* hand;
    };
    for (const Case& c : {Case{2, "UpgradeHand"}, Case{3, "SpinHand"}, Case{6, "DailyHand"}}) {
        SCOPED_TRACE(c.hand);
        Play("pref GiftProgress 0");
        Enter(c.level);
        AnalyticsManager::Instance->config = {.spinTut = true, .dailyRewardTut = true};
        Win(400);
        game.Wait(1.5f);
        EXPECT_TRUE(Shows(c.hand));
        EXPECT_FALSE(CanTap("ResultPanel.Next"));
        // While the hand is shown it holds the buttons back. A tap on the open screen dismisses
        // it, which is what lets Retry be tapped next.
        game.TapScreen({640, 360});
        game.Tap("ResultPanel.Retry");
        Win();
        EXPECT_FALSE(Shows(c.hand));
    }
}

TEST_F(ResultTest, AChallengeModeWithFewOpenLevelsLeadsBackToTheMainMode) {
    // With the main mode at level 13 the challenge result offers neither Next nor the multiplier,
    // and at 19 it offers both. PlayNormalMode leads to that main level either way, so the level
    // needs a map.
    for (const auto& [mainLevel, canStay] : {std::pair{13, false}, {19, true}}) {
        SCOPED_TRACE(mainLevel);
        Play("pref GiftProgress 0");
        PrefInfo::SetTotalUnlockedLevel(mainLevel);
        UseFixtureLevel("yard", mainLevel);
        Enter(3, "yard", GameMode::Dungeon);
        Win(10);
        game.Wait(1.5f);
        EXPECT_EQ(CanTap("ResultPanel.Next"), canStay);
        EXPECT_EQ(CanTap("ResultPanel.MultiplyCoin"), canStay);
        game.Tap("ResultPanel.PlayNormalMode");
        EXPECT_EQ(Flow().currentMode, GameMode::Block);
        EXPECT_EQ(Flow().currentLevel, mainLevel);
    }
}

TEST_F(ResultTest, TheShopButtonsFillThePlacesOfMissingShortcuts) {
    for (const auto& [level, shown] : {std::pair{2, 2}, {3, 3}, {6, 4}}) {
        Enter(level);
        Win();
        // A set keeps equal heights only once, so two buttons on the same place would make the
        // count too small. The last check wants the top place filled even when Spin itself is
        // hidden.
        std::set<float> heights;
        for (const char* name : {"Spin", "Daily", "Shop", "SpecialShop"}) {
            if (Shows(name)) heights.insert(Part(Result(), name).LocalPosition().y);
        }
        EXPECT_EQ(std::ssize(heights), shown);
        EXPECT_EQ(*heights.rbegin(), Part(Result(), "Spin").LocalPosition().y);
    }
}

}  // namespace
